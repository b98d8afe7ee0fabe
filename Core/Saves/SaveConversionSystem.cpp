/*
 * Compares the version stored with the saves to the application's and, when the saves are older,
 * passes the trees of the other groups through the converters in ascending order of version. Trees
 * are edited in memory, changed groups are written after the last converter has returned, and the
 * version file comes last. A step that throws therefore leaves the old version on disk, and the
 * next run converts again from there.
 */
#include "Core/Saves/SaveConversionSystem.h"

#include "Engine/Device/BuildFacts.h"
#include "Engine/Strings/Format.h"

#include <compare>

namespace Kestrane::Core::Runtime::inline Saves {
namespace {

constexpr SaveManager::Group VersionGroup = SaveManager::Group::Version;
constexpr const char* VersionId = "version";

Version ApplicationVersion() {
    return Version::Parse(Services::Get<BuildFacts>().version);
}

/// A new revision never changes what is saved, so revisions are ignored.
std::strong_ordering CompareVersion(const Version& save, const Version& application, bool isError) {
    // The first part that differs decides: 1.9.5 is older than 1.10.0 because 9 is less than 10,
    // and the build is not looked at.
    const auto order = std::tie(save.major, save.minor, save.build) <=>
                       std::tie(application.major, application.minor, application.build);
    if (std::is_gt(order)) {
        const std::string message =
            Format("Found saves with higher version: saves from {0}, application is {1}", save, application);
        isError ? Log::Error(message) : Log::Info(message);
    }
    return order;
}

}

SaveConversionSystem::SaveConversionSystem(Ref<SaveManager> saveManager,
                                           std::shared_ptr<IConvertersFactory> convertersFactory)
    : _saveManager(saveManager), _convertersFactory(std::move(convertersFactory)) {}

void SaveConversionSystem::ConvertSaves(const std::vector<SaveManager::Group>& groups) {
    const Version applicationVersion = ApplicationVersion();
    const VersionFile file = ReadOwnVersionNode();
    // Equal versions end here too, so an update that changes just the revision does not rewrite
    // the version file.
    if (std::is_gteq(CompareVersion(file.saveVersion, applicationVersion, true))) {
        return;
    }
    auto converters = Required(_convertersFactory).CreateConverters(file.saveVersion, applicationVersion);
    // Without files there is nothing to convert, but the version is still written below, so that
    // saves made later are not taken for 0.0.0.
    if (_saveManager->HasFiles()) {
        Log::Info(Format("Converting saves for application version {0}. Current save version is {1}.",
                         applicationVersion, file.saveVersion));
        RunConverters(std::move(converters), groups);
    }
    file.node->SetString(VersionId, applicationVersion.ToString());
    _saveManager->Save(VersionGroup, file.node);
    Log::Info(Format("New saves version is {0}.", applicationVersion));
}

bool SaveConversionSystem::CheckSavesCompatible(IFileFolder* folder) const {
    return std::is_lteq(CompareVersion(ReadVersionNode(folder).saveVersion, ApplicationVersion(), false));
}

SaveConversionSystem::VersionFile SaveConversionSystem::ReadVersionNode(IFileFolder* folder) const {
    if (const std::shared_ptr<DictionaryNode> node = _saveManager->Load(VersionGroup, folder)) {
        return {node, Version::Parse(node->GetString(VersionId))};
    }
    // Saves without a version file count as 0.0.0, so they get the steps from the very beginning.
    return {std::make_shared<DictionaryNode>(), {0, 0, 0}};
}

SaveConversionSystem::VersionFile SaveConversionSystem::ReadOwnVersionNode() const {
    try {
        return ReadVersionNode(nullptr);
    } catch (const Error& error) {
        _saveManager->SetAside(VersionGroup, error.what());
        // If the path is now empty, this yields 0.0.0; a second error goes to the caller.
        return ReadVersionNode(nullptr);
    }
}

void SaveConversionSystem::RunConverters(std::vector<std::shared_ptr<ISaveConverter>> converters,
                                         const std::vector<SaveManager::Group>& groups) {
    SaveNodesMap nodesMap;
    for (const SaveManager::Group group : groups) {
        if (group != VersionGroup) {
            const std::shared_ptr<DictionaryNode> root = _saveManager->Load(group);
            // An empty tree lets a step move nodes into a group that has no file yet. It is
            // written only if a step marks the group as modified.
            nodesMap.Add(group, root ? root : std::make_shared<DictionaryNode>());
        }
    }
    if (nodesMap.IsEmpty()) {
        return;
    }

    std::ranges::stable_sort(converters, SaveConvertersComparer());
    SaveGroupSet modified;
    for (const std::shared_ptr<ISaveConverter>& converter : converters) {
        Required(converter).ConvertSaves(nodesMap, modified);
    }
    for (const SaveManager::Group group : modified) {
        // A step may mark only groups that are in `nodesMap`, since the tree to write is looked up
        // there.
        _saveManager->Save(group, nodesMap.At(group));
    }
}

}
