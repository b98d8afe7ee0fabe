/*
 * Takes pictures with a test camera and checks the files they leave in the data folder, how they
 * load back as textures, and the state machine action that takes one. The fixture writes two
 * screenshot assets and makes the camera before each test. Tests then shoot through an asset and
 * compare the names in the screenshots folder, which are built from the asset's id and size.
 */
#include "Engine/Files/FileSystem.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Texture.h"
#include "Engine/StateMachines/StateMachine.h"
#include "Game/Screenshot/ScreenshotData.h"
#include "Tests/Support/ContextTest.h"

namespace Kestrane::Tests {
namespace {

class ScreenshotTest : public ContextTest {
protected:
    ScreenshotTest() {
        // "Square" gives no size and so shows the default, 512 by 512, while "Wide" sets its own,
        // 256 by 128.
        WriteContent("Shots.assets.json", R"({
            "Square": {"type": "ScreenshotData", "id": "shot.square"},
            "Wide": {"type": "ScreenshotData", "id": "shot.wide", "_resWidth": 256, "_resHeight": 128}})");
        camera = Instantiate<Camera>(R"({"components": [{"type": "Camera"}]})");
    }

    static std::shared_ptr<ScreenshotData> Data(const std::string& name) {
        return Assets::Load<ScreenshotData>("Shots#" + name);
    }

    // Gives bare file names, and an empty list when the folder has not been made yet.
    std::vector<std::string> Files() const {
        const std::string folder = (DataFolder() / "screenshots").string();
        std::vector<std::string> names;
        if (FileSystem::DirectoryExists(folder)) {
            for (const std::string& path : FileSystem::List(folder)) {
                names.push_back(std::filesystem::path(path).filename().string());
            }
        }
        return names;
    }

    Ref<Camera> camera;
};

TEST_F(ScreenshotTest, EachAssetAndSizeKeepsOnePictureFileThatIsWrittenAnewAtEveryShot) {
    Data("Square")->TakeScreenshot(camera);
    Data("Square")->TakeScreenshot(camera);
    Data("Wide")->TakeScreenshot(camera);
    // Three shots leave two files, because the second shot of "Square" has the same id and size
    // and replaces the first.
    EXPECT_THAT(Files(), testing::UnorderedElementsAre("shot.square_512_512.png", "shot.wide_256_128.png"));
    const Pixels wide = Pixels::DecodePng(FileSystem::ReadAll(Data("Wide")->FilePath()));
    EXPECT_EQ(wide.size, Vector2Int(256, 128));
    EXPECT_EQ(wide.At(0, 0).a, 1) << "the picture has no transparency";
    std::vector<std::string> lines;
    for (const LogEntry& entry : LogEntries()) {
        lines.push_back(entry.message);
    }
    EXPECT_THAT(lines, testing::Contains("Took screenshot to: " + Data("Wide")->FilePath()));
}

TEST_F(ScreenshotTest, APictureIsWrittenInTheDataFolderWhateverStandsInThePlaceOfItsFolder) {
    // Lies beside the data folder, so a picture that followed the link would land outside it.
    const std::filesystem::path elsewhere = DataFolder().parent_path() / "Elsewhere";
    std::filesystem::create_directories(elsewhere);
    const std::filesystem::path folder = DataFolder() / "screenshots";
    for (const std::string kind : {"a link to a folder elsewhere", "a file"}) {
        SCOPED_TRACE(kind);
        // Clears what the round before left. For a link this removes the link itself and not the
        // folder it points to.
        std::filesystem::remove_all(folder);
        if (kind == "a file") {
            FileSystem::WriteAll(folder.string(), "kept");
        } else {
            std::filesystem::create_directory_symlink(elsewhere, folder);
        }
        Data("Wide")->TakeScreenshot(camera);
        // The link or the file must have given way to a real folder.
        EXPECT_EQ(FileSystem::KindOf(folder.string()), std::filesystem::file_type::directory);
        EXPECT_THAT(Files(), testing::ElementsAre("shot.wide_256_128.png"));
        EXPECT_TRUE(std::filesystem::is_empty(elsewhere)) << "nothing is written through the link";
    }
}

TEST_F(ScreenshotTest, ASavedPictureLoadsOnceAndAMissingOneOnlyLogs) {
    const std::shared_ptr<ScreenshotData> data = Data("Wide");
    // Serves just to run the loading routine, which needs a component to be started on.
    const Ref<GameObject> runner = Instantiate(R"({"components": [{"type": "Camera"}]})");
    runner->GetComponent<Camera>()->StartRoutine(data->LoadTexture());
    // Checked without running a frame, so the routine must have ended within StartRoutine.
    EXPECT_FALSE(data->GetTexture());
    EXPECT_THAT(TakeErrors(),
                testing::ElementsAre(testing::StartsWith("Error loading Texture 'file://" + data->FilePath() + "': ")));

    data->TakeScreenshot(camera);
    runner->GetComponent<Camera>()->StartRoutine(data->LoadTexture());
    ASSERT_TRUE(data->GetTexture());
    EXPECT_EQ(data->GetTexture()->Size(), Vector2Int(256, 128));
    const std::shared_ptr<Texture> loaded = data->GetTexture();
    runner->GetComponent<Camera>()->StartRoutine(data->LoadTexture());
    // The same pointer shows that a second load keeps the texture it has and does not read the
    // file again.
    EXPECT_EQ(data->GetTexture(), loaded);
    data->UnloadData();
    // The asset lets go of its texture even though the test still holds it in `loaded`.
    EXPECT_FALSE(data->GetTexture());
}

TEST_F(ScreenshotTest, TheStateActionShootsWithTheMainCameraWhenItHasNone) {
    // The fixture's camera is not marked as main, so the action, which is given no camera, needs
    // this one.
    Instantiate(R"({"components": [{"type": "Camera", "_isMain": true}]})");
    const Ref<StateMachine> machine = Instantiate<StateMachine>(R"({"components": [{"type": "StateMachine", "_states": [
        {"name": "Shoot", "next": "End", "actions": [{"type": "MakeScreenshotAction", "_screenshotData": "Shots#Wide"}]},
        {"name": "End"}]}]})");
    RunFrames(3);
    EXPECT_EQ(machine->CurrentStateName(), "End");
    EXPECT_THAT(Files(), testing::ElementsAre("shot.wide_256_128.png"));
}

}
}
