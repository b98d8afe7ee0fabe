/*
 * Sets up saving for tests on real files, so that a test can write a save, start the manager and
 * read back what was stored. A test first fills `_converters->steps` and writes its files, then
 * calls StartSaves, and only then AddGroup, whose group is bound beside the manager. Both sides
 * look at the same DataFolder, so file names given to WriteSave must match those in the manager's
 * `_pathes`.
 */
#pragma once

#include "Core/MemoryManagement/LowMemoryNotificationSystem.h"
#include "Core/Saves/SaveConversionSystem.h"
#include "Core/Saves/SaveGroup.h"
#include "Core/Synchronization/JsonNodeSerializer.h"
#include "Engine/Files/FileSystem.h"
#include "Engine/Strings/Utf8.h"
#include "Tests/Support/ContextTest.h"

namespace Kestrane::Tests {

/// Supplies the conversion steps that a test lists.
struct ListedConverters final : IConvertersFactory {
    std::vector<std::shared_ptr<ISaveConverter>> CreateConverters(const Version& /*from*/,
                                                                  const Version& /*to*/) override {
        return steps;
    }

    std::vector<std::shared_ptr<ISaveConverter>> steps;
};

/// A context with a real save manager over the test's data folder.
class SavingTest : public ContextTest {
protected:
    // The order matters: the serializer and the low memory system are bound before the manager is
    // injected, and the conversion system is built from `_saves`, so it comes after the manager
    // but before Inject and InitObject.
    Ref<SaveManager> StartSaves() {
        Bind<INodeSerializer>(std::make_shared<JsonNodeSerializer>());
        BindNewComponent<LowMemoryNotificationSystem>();
        const Ref<GameObject> holder = Spawn(R"({"components": [{"type": "SaveManager",
            "_pathes": [["Global", "global.json"], ["Meta", "meta.json"], ["Version", "version.json"]]}]})");
        _saves = Bind(holder->GetComponent<SaveManager>());
        Bind(std::make_shared<SaveConversionSystem>(_saves, _converters));
        GetInstantiator().Inject(_saves);
        GetInstantiator().InitObject(_saves);
        return _saves;
    }

    /// Bound, and waiting for its members: it loads at `SetEnabled(true)`.
    Ref<SaveGroup> AddGroup(const std::string& name = "Global") {
        // The name is pasted into the JSON as it is, so it must hold no quotes or backslashes.
        return Bind(Instantiate<SaveGroup>(
            R"({"name": "Saves", "components": [{"type": "SaveGroup", "enabled": false, "_group": ")" + name +
            R"("}]})"));
    }

    void WriteSave(const std::string& name, std::string_view text) const {
        FileSystem::WriteAll(DataFolder() / name, text);
    }
    bool HasSave(const std::string& name) const { return FileSystem::FileExists(DataFolder() / name); }
    std::string ReadSave(const std::string& name) const {
        return Utf8::FromBytes(FileSystem::ReadAll(DataFolder() / name));
    }

    std::shared_ptr<ListedConverters> _converters = std::make_shared<ListedConverters>();
    Ref<SaveManager> _saves;
};

}
