#pragma once

#include "Core/Containers/KeyValueList.h"
#include "Core/Core.h"
#include "Core/MemoryManagement/MemoryWarningSeverity.h"
#include "Core/Synchronization/Node.h"

namespace Kestrane::Core::Runtime::inline FileFolders {
class FileFolder;
class IFileFolder;
}

namespace Kestrane::Core::Runtime::inline MemoryManagement {
class LowMemoryNotificationSystem;
}

namespace Kestrane::Core::Runtime::inline Synchronization {
class DeserializationState;
class INodeSerializer;
}

namespace Kestrane::Core::Runtime::inline Saves {

class SaveConversionSystem;
class SaveGroup;

/// Reads and writes the save files. Every registered group is written whole at each save point: a pause, a low-memory
/// warning, and the disposal of a group or of this manager. A file is replaced whole or not at all.
class SaveManager final : public BaseBehaviour,
                          public virtual IInjectable,
                          public virtual IInitable,
                          public virtual IDisposable,
                          public IObjectLifetimeOrderProvider {
public:
    /// One file each.
    enum class Group { Global, Meta, Match3, Settings, Version, Core, Project };
    using GroupPathes = KeyValueList<Group, std::string>;

    static void Describe(Type<SaveManager>& type);

    void InjectDependencies(DependencyContainer& container) override;
    void Init() override;
    void Dispose() override;
    /// Early, so that old saves are converted before anything reads them.
    int Order() const override { return -50; }

    /// Throws `ArgumentError` if another group has the same file.
    void RegisterGroup(SaveGroup& saveGroup);
    /// Saves all groups first. The group is let go even if that fails.
    void UnregisterGroup(SaveGroup& saveGroup);

    /// Fills the group's members from its file. An unreadable file is set aside, and the group starts afresh.
    void Load(SaveGroup& saveGroup, const Action<>& loadedCallback);
    /// The file's tree, or null without a file. No `folder` means the save folder.
    std::shared_ptr<DictionaryNode> Load(Group group, IFileFolder* folder = nullptr);
    std::unique_ptr<DeserializationState> CreateDeserializationState(const SaveGroup& saveGroup,
                                                                     IFileFolder* folder = nullptr);
    /// Renames a damaged file so that no save overwrites it, and logs why.
    void SetAside(Group group, std::string_view reason);

    /// Tries every registered group, then throws the first error, if any.
    void Save();
    void Save(SaveGroup& saveGroup);
    void Save(Group group, const std::shared_ptr<DictionaryNode>& node);
    /// From now on the save points write nothing.
    void LockSaving() { _isSaveLocked = true; }

    // These work on the files alone: groups that are loaded keep their values, and write them at the next save point.
    void ClearData();
    void ExportFiles(IFileFolder& output, const std::vector<Group>& excludes = {});
    void ImportFiles(IFileFolder& input);
    bool HasFiles(const std::vector<Group>& excludes = {}) const;

private:
    void OnApplicationPause(bool isPaused) override;
    void OnLowMemoryWarning(MemoryWarningSeverity warningSeverity);

    const std::string& GetSavePath(Group group) const { return _pathes[group]; }
    std::vector<std::string> ExistingFiles(const IFileFolder& folder, const std::vector<Group>& excludes) const;
    /// Null if the file is missing, or was unreadable and has been set aside.
    std::shared_ptr<DictionaryNode> LoadOrSetAside(Group group);
    std::shared_ptr<DictionaryNode> ReadSaveFile(const std::string& path, IFileFolder& folder);
    void ConvertSaves();

    GroupPathes _pathes;
    std::shared_ptr<FileFolder> _folder;
    Ref<INodeSerializer> _serializer;
    std::shared_ptr<SaveConversionSystem> _saveConversionSystem;
    Ref<LowMemoryNotificationSystem> _lowMemoryNotificationSystem;
    bool _isSaveLocked = false;
    OrderedMap<Group, Ref<SaveGroup>> _saveGroups;
};

}
