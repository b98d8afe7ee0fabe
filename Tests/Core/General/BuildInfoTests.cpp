#include "Core/General/BuildInfo.h"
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
    EXPECT_THAT(FileSystem::ReadAll(path), testing::Not(testing::HasSubstr("platform")));

    FileSystem::WriteAll(path, "[]");
    EXPECT_THROW(BuildInfo::Deserealize(path), FormatError);
}

}
}
