#include "Engine/Content/ContentFiles.h"
#include "Engine/Files/Digest.h"
#include "Engine/Files/FileSystem.h"
#include "Engine/Network/ContentDownload.h"
#include "Engine/Strings/Strings.h"
#include "Tests/Support/EngineTest.h"
#include "Tests/Support/LoopbackServer.h"

#include <fmt/format.h>

#include <set>

namespace Kestrane::Tests {
namespace {

class ContentDownloadTest : public testing::Test {
protected:
    using Files = std::vector<std::pair<std::string, std::string>>;

    void Launch(const std::string& url) {
        ApplicationSettings settings;
        settings.dataFolder = _folder.Path();
        settings.contentUrl = url;
        _application.emplace(settings);
        _server.ServeEachFrame();
    }

    void Publish(const Files& files) {
        std::vector<std::string> entries;
        for (const auto& [name, bytes] : files) {
            entries.push_back(
                fmt::format(R"({{"name":"{}","size":{},"sha256":"{}"}})", name, bytes.size(), Digest::Sha256(bytes)));
            _server.answers["/Rooms/" + Strings::Replace(name, " ", "%20")] = {bytes};
        }
        _server.answers["/Rooms.json"] = {R"({"files":[)" + Strings::Join(",", entries) + "]}"};
    }

    std::shared_ptr<ContentDownload> Finish(std::shared_ptr<ContentDownload> download) {
        _progress.clear();
        for (int frame = 0; frame < 10'000 && !download->IsDone(); ++frame) {
            _application->RunFrame(0.01);
            _progress.insert(download->Progress());
        }
        return download;
    }

    TemporaryFolder _folder;
    LoopbackServer _server;
    std::optional<Application> _application;
    std::set<float> _progress;
};

TEST_F(ContentDownloadTest, ContentThatShipsWithTheGameHasNothingToDownload) {
    Launch("");
    const auto measured = ContentDownload::Measure("Rooms");
    EXPECT_EQ(measured->Status(), OperationStatus::Succeeded);
    EXPECT_EQ(measured->Size(), 0);
}

TEST_F(ContentDownloadTest, FetchesOnlyWhatTheCacheLacksAndMakesItContent) {
    Publish({{"Attic/a b.txt", "1"}, {"old.txt", "234"}});
    Launch(_server.Url());
    EXPECT_EQ(Finish(ContentDownload::Measure("Rooms"))->Size(), 4);
    EXPECT_EQ(Finish(ContentDownload::Start("Rooms"))->Status(), OperationStatus::Succeeded);
    EXPECT_THAT(_progress, testing::ElementsAre(0, 0.25, 1));
    EXPECT_EQ(ContentFiles::Read("Attic/a b.txt"), "1");

    Launch(_server.Url());
    EXPECT_EQ(Finish(ContentDownload::Measure("Rooms"))->Size(), 0);
    EXPECT_EQ(ContentFiles::Read("old.txt"), "234");

    Publish({{"Attic/a b.txt", "1"}, {"new.txt", "56"}});
    _server.requestedPaths.clear();
    Finish(ContentDownload::Start("Rooms"));
    EXPECT_THAT(_server.requestedPaths, testing::ElementsAre("/Rooms.json", "/Rooms/new.txt"));
    EXPECT_FALSE(ContentFiles::Find("old.txt"));
}

TEST_F(ContentDownloadTest, AnyFaultFailsTheDownloadAndKeepsTheCache) {
    Publish({{"a.txt", "old"}});
    Launch(_server.Url());
    Finish(ContentDownload::Start("Rooms"));

    const std::tuple<std::string, LoopbackServer::Answer, const char*> faults[] = {
        {"../../escaped.txt", {"good"}, "leaves the cache"},
        {"/tmp/escaped.txt", {"good"}, "leaves the cache"},
        {"b.txt", {"evil"}, "digest"},
        {"b.txt", {"good and then some"}, "longer than expected"},
        {"b.txt", {"good", 200, true}, "partial"},
        {"b.txt", {"good", 500}, "500"},
    };
    for (const auto& [name, answer, complaint] : faults) {
        Publish({{"a.txt", "new"}, {name, "good"}});
        _server.answers["/Rooms/" + name] = answer;
        const auto download = Finish(ContentDownload::Start("Rooms"));
        EXPECT_EQ(download->Status(), OperationStatus::Failed) << complaint;
        EXPECT_THAT(download->ErrorMessage(), testing::HasSubstr(complaint));
        EXPECT_EQ(ContentFiles::Read("a.txt"), "old") << complaint;
    }
    EXPECT_EQ(FileSystem::List(_folder.Path()).size(), 1);

    _server.answers["/Rooms.json"] = {R"({"files":[3]})"};
    EXPECT_EQ(Finish(ContentDownload::Measure("Rooms"))->Status(), OperationStatus::Failed);
}

}
}
