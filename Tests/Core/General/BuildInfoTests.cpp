/*
 * Covers build information stored in a file, markers that can be used once per session, and
 * stopwatches addressed by a numeric id. Each part works through its public calls alone, and the
 * watches are read back from the captured error log.
 */
#include "Core/General/BuildInfo.h"
#include "Core/General/SingleUsePerSessionController.h"
#include "Core/General/StaticWatches.h"
#include "Engine/Files/FileSystem.h"
#include "Tests/Support/EngineTest.h"

namespace Kestrane::Tests {
namespace {

using BuildInfoTest = EngineTest;

TEST_F(BuildInfoTest, ItIsReadBackFromItsFileWhichMustHoldAnObject) {
    const std::string path = DataFolder() / "build.json";
    for (const Platform platform : {Platform::Android, Platform::Windows}) {
        BuildInfo::Serialize({"1.2", platform, "abc"}, path);
        const BuildInfo info = BuildInfo::Deserealize(path);
        EXPECT_EQ(info.ApplicationVersion() + info.Revision(), "1.2abc");
        EXPECT_EQ(info.GetPlatform(), platform);
    }
    // The file has no such word in it, although the loop has just read the platform back
    // correctly.
    EXPECT_THAT(FileSystem::ReadAll(path), testing::Not(testing::HasSubstr("platform")));

    // An array is well-formed JSON, but the reader accepts an object alone at the top level.
    FileSystem::WriteAll(path, "[]");
    EXPECT_THROW(BuildInfo::Deserealize(path), FormatError);
}

TEST_F(BuildInfoTest, DeveloperMarkersLastASessionAndWatchesReportEveryStartOfTheirId) {
    SingleUsePerSessionController markers;
    EXPECT_TRUE(markers.CanUsed("offer"));
    markers.Use("offer");
    EXPECT_FALSE(markers.CanUsed("offer"));
    // Ids are compared with case, so using "offer" leaves "Offer" available.
    EXPECT_TRUE(markers.CanUsed("Offer"));
    markers.Dispose();
    EXPECT_TRUE(markers.CanUsed("offer"));

    StaticWatches::Start(7, "Load ");
    // A second start under the same id does not replace the first: one stop reports both, in the
    // order they were started.
    StaticWatches::Start(7, "Again ");
    StaticWatches::Stop(7);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::StartsWith("Load Time elapsed: "),
                                                   testing::StartsWith("Again Time elapsed: ")));
}

}
}
