/*
 * Starts the saves with chosen version files and checks how conversion steps move nodes between
 * the group files. AddStep collects the steps. Update restarts, writes the version file and sets
 * the application's version before it starts the saves, since the conversion runs during that
 * start.
 */
#include "Core/Saves/SaveConvertationUtils.h"
#include "Engine/Device/BuildFacts.h"
#include "Tests/Core/Saves/SavingTest.h"

namespace Kestrane::Tests {
namespace {

/// Moves a node from the global file to the meta file, or within the latter.
struct MovingConverter final : ISaveConverter {
    MovingConverter(const char* version, SaveManager::Group group, const char* from, const char* to)
        : version(Version::Parse(version)), group(group), from(from), to(to) {}

    Version GetVersion() const override { return version; }
    void ConvertSaves(const SaveNodesMap& nodesMap, SaveGroupSet& modified) override {
        SaveConvertationUtils::MoveNode(nodesMap, modified, group, from, SaveManager::Group::Meta, to);
    }

    Version version;
    SaveManager::Group group;
    std::string from;
    std::string to;
};

class SaveConversionTest : public SavingTest {
protected:
    void AddStep(const char* version, SaveManager::Group group, const char* from, const char* to) {
        _converters->steps.push_back(std::make_shared<MovingConverter>(version, group, from, to));
    }

    void Update(const std::string& versionFile, const std::string& applicationVersion) {
        Restart();
        WriteSave("version.json", versionFile);
        Services::Get<BuildFacts>().version = applicationVersion;
        StartSaves();
    }
};

// The steps are added out of order: by number 1.2.0 precedes 1.10.0, where a comparison as text
// would not. So the 1 at a.b in the global file goes to c.d in the meta file and then to e,
// leaving empty parents behind. missing.b.c must move nothing, although the global file has a b.c.
TEST_F(SaveConversionTest, StepsRunInVersionOrderAndAPathMustExistInFull) {
    WriteSave("global.json", R"({"a":{"b":1},"b":{"c":2}})");
    AddStep("1.10.0", SaveManager::Group::Meta, "c.d", "e");
    AddStep("1.2.0", SaveManager::Group::Global, "a.b", "c.d");
    AddStep("1.2.0", SaveManager::Group::Global, "missing.b.c", "stolen");
    Update(R"({"version":"1.0","other":1})", "2.0.0");

    EXPECT_EQ(ReadSave("global.json"), R"({"a":{},"b":{"c":2}})");
    EXPECT_EQ(ReadSave("meta.json"), R"({"c":{},"e":1})");
    EXPECT_EQ(ReadSave("version.json"), R"({"version":"2.0.0","other":1})");
}

TEST_F(SaveConversionTest, OnlyOlderSavesGetTheNewVersion) {
    const std::array<std::string, 3> cases[] = {
        {"1.2", "1.2.0", "1.2.0"}, {"1.2.3.4", "1.2.3.9", "1.2.3.4"}, {"2.0.0", "1.9.9", "2.0.0"}};
    for (const auto& [saved, application, expected] : cases) {
        Update(R"({"version":")" + saved + R"("})", application);
        EXPECT_EQ(ReadSave("version.json"), R"({"version":")" + expected + R"("})");
    }
    EXPECT_FALSE(Resolve<SaveConversionSystem>()->CheckSavesCompatible());
    EXPECT_THAT(TakeErrors(),
                testing::ElementsAre("Found saves with higher version: saves from 2.0.0, application is 1.9.9"));
}

TEST_F(SaveConversionTest, AnUnreadableVersionFileCountsAsMissing) {
    for (const char* damaged : {"{", "{}", R"({"version":"one"})"}) {
        Update(damaged, "1.0.0");
        EXPECT_EQ(ReadSave("version.json"), R"({"version":"1.0.0"})");
        EXPECT_EQ(TakeWarnings().size(), 1) << damaged;
    }
}

// A file of comments holds nothing to convert, but the version still moves on and the file keeps
// its text.
TEST_F(SaveConversionTest, AGroupFileWithoutAValueCountsAsMissing) {
    for (const char* empty : {"// {}", "/* before the first save */\n"}) {
        WriteSave("global.json", empty);
        AddStep("1.1", SaveManager::Group::Meta, "a", "b");
        Update(R"({"version":"1.0"})", "2.0");
        EXPECT_EQ(ReadSave("version.json"), R"({"version":"2.0"})") << empty;
        EXPECT_EQ(ReadSave("global.json"), empty);
    }
}

TEST_F(SaveConversionTest, AFailedConversionWritesNothingButLowMemoryStillSaves) {
    WriteSave("global.json", R"({"a":1,"b":2})");
    AddStep("1.1", SaveManager::Group::Global, "a", "a");
    // The step before has already moved a in memory when this one fails, as b is a number and has
    // nothing below it. No file may show that half-done work, and the version stays at 1.0, so the
    // steps are still due at the next start.
    AddStep("1.2", SaveManager::Group::Global, "b.notADictionary", "b");
    Log::Guard(nullptr, [&] { Update(R"({"version":"1.0"})", "2.0"); });

    EXPECT_EQ(TakeErrors().size(), 1);
    EXPECT_EQ(ReadSave("global.json") + ReadSave("version.json"), R"({"a":1,"b":2}{"version":"1.0"})");
    EXPECT_FALSE(HasSave("meta.json"));
    AddGroup("Meta")->SetEnabled(true);
    Resolve<LowMemoryNotificationSystem>()->TriggerLowMemoryWarning();
    EXPECT_TRUE(HasSave("meta.json"));
}

}
}
