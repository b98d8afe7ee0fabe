/*
 * Drives the save manager with groups of numbers and compares the files it writes with exact JSON.
 * A member must be registered before its group is enabled, as enabling loads the file and hands
 * each member the record under its id. Disposing a group saves, so tests use it to see what would
 * be written. The harder cases damage a file, hold it open or make a member throw.
 */
#include "Core/FileFolders/FileFolder.h"
#include "Core/FileFolders/ZipFileFolder.h"
#include "Tests/Core/Saves/SavingTest.h"

namespace Kestrane::Tests {
namespace {

using testing::ElementsAre;

struct SavedNumber final : Object, ISynchronizable, IStateInitializationHandler {
    void Sync(State& state) override {
        // The number is synchronized before the throw, so a broken member leaves a half-made
        // record that must not reach the file.
        state.SyncInt("n", number);
        if (isBroken) {
            throw FormatError("broken");
        }
    }
    void OnStateInitialized() override { ++initializedCount; }

    int number = 1;
    int initializedCount = 0;
    bool isBroken = false;
};

class SaveManagerTest : public SavingTest {
protected:
    static std::shared_ptr<SavedNumber> AddMember(Ref<SaveGroup> group, const std::string& id = "a") {
        auto member = std::make_shared<SavedNumber>();
        group->RegisterSynchronizable(id, member);
        return member;
    }

    // Leaves the newest group in _group, replacing the one before; a test that needs the earlier
    // group has to keep its own reference.
    std::shared_ptr<SavedNumber> LoadMember(const std::string& groupName = "Global") {
        _group = AddGroup(groupName);
        auto member = AddMember(_group);
        _group->SetEnabled(true);
        return member;
    }

    Ref<SaveGroup> _group;
};

TEST_F(SaveManagerTest, EverySavePointWritesEveryGroupUntilSavingIsLocked) {
    StartSaves();
    const auto member = LoadMember();
    LoadMember("Meta");
    // The number goes from 1 to 5 over the four points. The third disposes the Meta group, the
    // last one loaded, and the global file must be written all the same.
    const Action<> savePoints[] = {
        [] { Application::ReportFocus(false); },
        [&] { Resolve<LowMemoryNotificationSystem>()->TriggerLowMemoryWarning(); },
        [&] { _group->Dispose(); },
        [&] { Restart(); },
    };
    for (const Action<>& savePoint : savePoints) {
        ++member->number;
        savePoint();
        EXPECT_EQ(ReadSave("global.json"), R"({"a":{"n":)" + std::to_string(member->number) + "}}");
    }

    StartSaves()->LockSaving();
    const auto reloaded = LoadMember();
    // Checks the loaded 5 and sets 0 in one step; the file must still hold 5 after the restart, as
    // saving is locked.
    EXPECT_EQ(std::exchange(reloaded->number, 0), 5);
    Restart();
    EXPECT_EQ(ReadSave("global.json"), R"({"a":{"n":5}})");
}

TEST_F(SaveManagerTest, AnUnreadableFileIsKeptAsideAndTheGroupStartsAfresh) {
    WriteSave("version.json", R"({"version":"0.0.0"})");
    StartSaves();
    // The inputs include a record cut short, a list where a dictionary is needed, the same behind
    // a comment, and ten thousand open brackets, which could exhaust the stack of a parser that
    // recurses without a limit.
    for (const std::string& damaged :
         std::vector<std::string>{"", R"({"a":{"n":)", "[1]", "// {}\n[1]", std::string(10'000, '[')}) {
        WriteSave("global.json", damaged);
        const Ref<SaveGroup> group = AddGroup();
        const auto member = AddMember(group);
        int loadedCount = 0;
        group->Loaded += [&] { ++loadedCount; };
        group->SetEnabled(true);
        group->Dispose();

        EXPECT_EQ(loadedCount, 1);
        EXPECT_EQ(member->initializedCount, 1);
        EXPECT_EQ(TakeWarnings().size(), 1);
        EXPECT_EQ(ReadSave("global.json.unreadable"), damaged);
        EXPECT_EQ(ReadSave("global.json"), R"({"a":{"n":1}})");
        // Removed so that the next round's check cannot pass on this round's copy.
        FileSystem::DeleteFile(DataFolder() / "global.json.unreadable");
    }
}

TEST_F(SaveManagerTest, ASaveAfterACommentLoadsAndAFileWithoutAValueLoadsAsAFirstRun) {
    WriteSave("version.json", R"({"version":"0.0.0"})");
    StartSaves();
    const std::pair<const char*, int> cases[] = {
        {"// my notes\n{\"a\":{\"n\":5}}", 5},
        {"// {}", 7},
        {" /* a */ ", 7},
    };
    for (const auto& [text, loaded] : cases) {
        WriteSave("global.json", text);
        const Ref<SaveGroup> group = AddGroup();
        const auto member = AddMember(group);
        // 7 differs from both the default 1 and the saved 5, so the check tells a loaded number
        // from an untouched one.
        member->number = 7;
        group->SetEnabled(true);

        EXPECT_EQ(member->number, loaded) << text;
        EXPECT_EQ(member->initializedCount, 1);
        EXPECT_FALSE(HasSave("global.json.unreadable"));
        group->Dispose();
        EXPECT_EQ(ReadSave("global.json"), R"({"a":{"n":)" + std::to_string(loaded) + "}}");
    }
}

TEST_F(SaveManagerTest, AMemberThatFailsKeepsItsPreviousRecordAndSparesTheOthers) {
    WriteSave("global.json", R"({"a":{"n":5},"inner":{"a":{"n":6}}})");
    StartSaves();
    const Ref<SaveGroup> group = AddGroup();
    const Ref<SaveGroup> inner = AddGroup("Core");
    // All three load well and are broken only afterwards. Both members called a keep their 5 and 6
    // instead of the 0 set below, new has no earlier record and is left out, and last is saved
    // normally.
    const std::vector broken{AddMember(group), AddMember(group, "new"), AddMember(inner)};
    group->RegisterSynchronizable("inner", inner);
    AddMember(group, "last");
    group->SetEnabled(true);
    for (const auto& member : broken) {
        member->number = 0;
        member->isBroken = true;
    }
    group->Dispose();

    EXPECT_EQ(ReadSave("global.json"), R"({"a":{"n":5},"inner":{"a":{"n":6}},"last":{"n":1}})");
    EXPECT_THAT(TakeErrors(), testing::Contains("Error while synchronizing new"));
}

TEST_F(SaveManagerTest, AFailedWriteSparesLaterGroupsAndDoesNotBlockASuccessor) {
    WriteSave("global.json", R"({"a":{"n":5}})");
    StartSaves();
    LoadMember()->number = 6;
    const Ref<SaveGroup> failing = _group;
    LoadMember("Meta");
    // Another writer has the file open, so the save cannot write it.
    auto writer = FileSystem::OpenWrite(DataFolder() / "global.json");

    // The error reaches the caller, but the Meta group is written all the same and the failing
    // group lets go, so a new Global group can register and load the 5 still in the file.
    EXPECT_THROW(failing->Dispose(), IoError);
    EXPECT_TRUE(HasSave("meta.json"));
    EXPECT_FALSE(failing->IsLoaded());
    writer.reset();
    EXPECT_EQ(LoadMember()->number, 5);

    writer = FileSystem::OpenWrite(DataFolder() / "global.json");
    EXPECT_THROW(_saves->Dispose(), IoError);
    EXPECT_NO_THROW(_group->Dispose()) << "the manager must let go of its groups whatever its last save did";
}

// Three things are refused and logged: a second a, a registration after loading, and a second
// Global group. Disposing the refused group must not remove the first, whose member is still saved
// with 2.
TEST_F(SaveManagerTest, LateAndDuplicateRegistrationsAreRefusedWithoutHarm) {
    StartSaves();
    const Ref<SaveGroup> group = AddGroup();
    const auto member = AddMember(group);
    AddMember(group);
    group->SetEnabled(true);
    AddMember(group, "late");
    LoadMember();
    _group->Dispose();
    member->number = 2;
    _saves->Save();

    EXPECT_EQ(ReadSave("global.json"), R"({"a":{"n":2}})");
    EXPECT_THAT(TakeErrors(), ElementsAre("Save group 'Saves' already contains synchronizable with id 'a'.",
                                          "Registration of late happens after synchronization has occured.",
                                          testing::HasSubstr("Group Global is already registered.")));
}

TEST_F(SaveManagerTest, FilesTravelThroughAnArchiveAndSurviveAnExportOntoThemselves) {
    WriteSave("global.json", R"({"a":{"n":5}})");
    StartSaves();
    FileFolder sameFolder;
    sameFolder.PushPath(DataFolder());
    // Source and target are the same files here, so a copy that emptied the target first would
    // lose the save.
    _saves->ExportFiles(sameFolder);
    ZipFileFolder output(ZipArchiveMode::Create);
    // The listed group is left out of the archive; version.json exists again after the import, so
    // it does not come from there.
    _saves->ExportFiles(output, {SaveManager::Group::Version});
    std::string bytes;
    output.Dispose(bytes);
    _saves->ClearData();
    EXPECT_FALSE(_saves->HasFiles());

    ZipFileFolder input(ZipArchiveMode::Read, bytes);
    EXPECT_FALSE(input.Exists("version.json"));
    _saves->ImportFiles(input);
    EXPECT_EQ(LoadMember()->number, 5);
    EXPECT_TRUE(HasSave("version.json"));
}

}
}
