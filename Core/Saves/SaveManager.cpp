/*
 * Moves each save group's tree between the registered SaveGroup and its file in the save folder.
 * Init opens the folder and converts older saves. Loading syncs the group from its file and then
 * reports that it is initialised; saving syncs it into a fresh tree, fills gaps from the previous
 * file and writes the result. Pausing, low memory, unregistering a group and disposal each trigger
 * a save of all registered groups, in which one group's error is held back until the others have
 * had their turn.
 */
#include "Core/Saves/SaveManager.h"

#include "Core/FileFolders/FileFolder.h"
#include "Core/MemoryManagement/LowMemoryNotificationSystem.h"
#include "Core/Saves/SaveConversionSystem.h"
#include "Core/Saves/SaveGroup.h"
#include "Core/Synchronization/DeserializationState.h"
#include "Core/Synchronization/INodeSerializer.h"
#include "Core/Synchronization/SerializationState.h"
#include "Engine/Files/DataFolder.h"
#include "Engine/Strings/Format.h"

namespace Kestrane::Core::Runtime::inline Saves {
namespace {

/// Reads everything before writing anything, since the two folders may be one.
void CopySaveFiles(const std::vector<std::string>& names, IFileFolder& from, IFileFolder& to) {
    std::vector<std::string> contents;
    contents.reserve(names.size());
    for (const std::string& name : names) {
        contents.push_back(from.OpenRead(name)->ReadToEnd());
    }
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::unique_ptr<Stream> stream = to.OpenWrite(names[i]);
        stream->Write(contents[i]);
        stream->Close();
    }
}

/// Runs the step, and keeps its error for later unless there is an earlier one.
void KeepFirstError(std::exception_ptr& firstError, const Action<>& step) {
    try {
        // An error that does not derive from std::exception is not kept and leaves at once.
        step();
    } catch (const std::exception&) {
        firstError = firstError ? firstError : std::current_exception();
    }
}

void ThrowIfAny(const std::exception_ptr& error) {
    if (error) {
        std::rethrow_exception(error);
    }
}

}

KESTRANE_TYPE(SaveManager);

void SaveManager::Describe(Type<SaveManager>& type) {
    type.Is<BaseBehaviour, IInjectable, IInitable, IDisposable, IObjectLifetimeOrderProvider>().Field(
        "_pathes", &SaveManager::_pathes);
}

void SaveManager::InjectDependencies(DependencyContainer& container) {
    _serializer = container.Resolve<INodeSerializer>();
    _saveConversionSystem = container.Resolve<SaveConversionSystem>();
    _lowMemoryNotificationSystem = container.Resolve<LowMemoryNotificationSystem>();
}

void SaveManager::Init() {
    _folder = std::make_shared<FileFolder>();
    _folder->PushPath(DataFolder::Path());
    // Before the conversion, which may fail.
    _lowMemoryNotificationSystem->AddLowMemoryWarningHandler({this, &SaveManager::OnLowMemoryWarning},
                                                             LowMemoryNotificationSystem::NotificationOrder::Default);
    ConvertSaves();
}

void SaveManager::Dispose() {
    // Null when disposal comes without a prior injection.
    if (_lowMemoryNotificationSystem) {
        _lowMemoryNotificationSystem->RemoveLowMemoryWarningHandler({this, &SaveManager::OnLowMemoryWarning});
    }
    std::exception_ptr error;
    // This needs both the registered groups and the folder, so it has to come before they are let
    // go. Its error is thrown only once the cleanup is done.
    KeepFirstError(error, [this] { Save(); });
    _saveGroups.Clear();
    if (const std::shared_ptr<FileFolder> folder = std::exchange(_folder, nullptr)) {
        folder->Dispose();
    }
    ThrowIfAny(error);
}

void SaveManager::RegisterGroup(SaveGroup& saveGroup) {
    // Two groups of the same kind would write to the same path, so the second is refused.
    if (!_saveGroups.TryAdd(saveGroup.Group(), &saveGroup)) {
        throw ArgumentError(Format("Group {0} is already registered.", saveGroup.Group()));
    }
}

void SaveManager::UnregisterGroup(SaveGroup& saveGroup) {
    const Ref<SaveGroup>* holder = _saveGroups.Find(saveGroup.Group());
    // This is also the case after the manager's own Dispose, which has saved and cleared the list:
    // a group disposed later writes nothing more.
    if (!holder) {
        return;
    }
    // A duplicate that was refused must not take the real group's registration with it.
    const bool isHolder = *holder == &saveGroup;
    std::exception_ptr error;
    // Runs while the group is still registered, so that its final state is part of the save. The
    // removal below happens even if this fails.
    KeepFirstError(error, [this] { Save(); });
    if (isHolder) {
        _saveGroups.Remove(saveGroup.Group());
    }
    ThrowIfAny(error);
}

void SaveManager::Load(SaveGroup& saveGroup, const Action<>& loadedCallback) {
    // Without a usable file Sync is skipped and the members keep the state they have, but the
    // handlers and the callback below still run.
    if (const std::shared_ptr<DictionaryNode> root = LoadOrSetAside(saveGroup.Group())) {
        DeserializationState state(root);
        saveGroup.Sync(state);
    }
    saveGroup.OnStateInitialized();
    loadedCallback();
}

std::shared_ptr<DictionaryNode> SaveManager::Load(Group group, IFileFolder* folder) {
    // Without a `folder` the save folder is read. Read errors go to the caller, unlike in
    // LoadOrSetAside, so a conversion stops at an unreadable file instead of treating it as empty.
    return ReadSaveFile(GetSavePath(group), folder ? *folder : Required(_folder));
}

std::unique_ptr<DeserializationState> SaveManager::CreateDeserializationState(const SaveGroup& saveGroup,
                                                                              IFileFolder* folder) {
    const std::shared_ptr<DictionaryNode> root = Load(saveGroup.Group(), folder);
    return root ? std::make_unique<DeserializationState>(root) : nullptr;
}

void SaveManager::SetAside(Group group, std::string_view reason) {
    const std::string keptPath = Required(_folder).SetAside(GetSavePath(group));
    Log::Warning(
        Format("The save file '{0}' is unreadable and is kept as '{1}': {2}", GetSavePath(group), keptPath, reason),
        this);
}

void SaveManager::Save() {
    if (!_serializer) {
        throw InvalidOperationError("Can't save because serializer doesn't exist.");
    }
    // A locked save returns without an error, and this holds for the saves on pause, low memory,
    // unregistration and disposal too.
    if (_isSaveLocked) {
        return;
    }
    std::exception_ptr firstError;
    for (const Ref<SaveGroup>& saveGroup : _saveGroups.Values()) {
        // If the first and second of three groups fail, the third is still written, and the first
        // group's error is the one thrown.
        KeepFirstError(firstError, [&] { Save(*saveGroup); });
    }
    ThrowIfAny(firstError);
}

void SaveManager::Save(SaveGroup& saveGroup) {
    SerializationState state;
    saveGroup.Sync(state);
    if (saveGroup.HasIncompleteRecords()) {
        // The old file has to be read before the write below replaces it, and is read only when a
        // record is missing. If it does not exist or is set aside, the incomplete records are
        // dropped.
        saveGroup.KeepPreviousRecords(*state.Root(), LoadOrSetAside(saveGroup.Group()).get());
    }
    Save(saveGroup.Group(), state.Root());
}

void SaveManager::Save(Group group, const std::shared_ptr<DictionaryNode>& node) {
    const std::unique_ptr<Stream> stream = Required(_folder).OpenWrite(GetSavePath(group));
    _serializer->Serialize(*stream, node);
    // Reached only when the whole tree has been serialized; after an error the stream is left to
    // its destructor.
    stream->Close();
}

void SaveManager::ClearData() {
    for (const auto& [group, path] : _pathes) {
        // Only files are deleted. Registered groups keep their state, and the next save writes
        // them again.
        Required(_folder).Delete(path);
    }
}

void SaveManager::ExportFiles(IFileFolder& output, const std::vector<Group>& excludes) {
    CopySaveFiles(ExistingFiles(Required(_folder), excludes), Required(_folder), output);
}

void SaveManager::ImportFiles(IFileFolder& input) {
    // Files that `input` lacks are not copied, so those already in the save folder stay as they
    // are.
    CopySaveFiles(ExistingFiles(input, {}), input, Required(_folder));
    // The imported files may come from an older version, so they are converted straight away.
    ConvertSaves();
}

bool SaveManager::HasFiles(const std::vector<Group>& excludes) const {
    return !ExistingFiles(Required(_folder), excludes).empty();
}

void SaveManager::OnApplicationPause(bool isPaused) {
    if (isPaused) {
        Save();
    }
}

void SaveManager::OnLowMemoryWarning(MemoryWarningSeverity /*warningSeverity*/) {
    Save();
}

std::vector<std::string> SaveManager::ExistingFiles(const IFileFolder& folder,
                                                    const std::vector<Group>& excludes) const {
    std::vector<std::string> names;
    for (const auto& [group, path] : _pathes) {
        if (std::ranges::count(excludes, group) == 0 && folder.Exists(path)) {
            names.push_back(path);
        }
    }
    return names;
}

std::shared_ptr<DictionaryNode> SaveManager::LoadOrSetAside(Group group) {
    const std::string& path = GetSavePath(group);
    IFileFolder& folder = Required(_folder);
    try {
        return ReadSaveFile(path, folder);
    } catch (const NullReferenceError&) {
        // The serializer is missing, which says nothing about the file.
        throw;
    } catch (const Error& error) {
        // The null result makes an unreadable file look like a missing one to the callers, so the
        // group goes on without it.
        SetAside(group, error.what());
        return nullptr;
    }
}

std::shared_ptr<DictionaryNode> SaveManager::ReadSaveFile(const std::string& path, IFileFolder& folder) {
    if (!folder.Exists(path)) {
        return nullptr;
    }
    // Comments and nothing else: nothing has been saved there yet.
    const NodePtr root = _serializer->Deserialize(*folder.OpenRead(path));
    // The result shares ownership with `root` while pointing to it as a dictionary. A null root
    // gives null, just as a missing file does.
    return root ? std::shared_ptr<DictionaryNode>(root, &NodeAs<DictionaryNode>(root)) : nullptr;
}

void SaveManager::ConvertSaves() {
    // The version group may be among these keys; RunConverters leaves it out.
    Required(_saveConversionSystem).ConvertSaves(_pathes.Keys());
}

}
