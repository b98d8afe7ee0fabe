#include "Engine/Files/Digest.h"
#include "Engine/Files/FileSystem.h"
#include "Engine/Network/HttpRequest.h"
#include "Tests/Support/EngineTest.h"
#include "Tests/Support/LoopbackServer.h"

#include <sys/resource.h>

#include <csignal>
#include <fstream>

namespace Kestrane::Tests {
namespace {

using namespace std::chrono_literals;
using Seconds = std::chrono::duration<double>;

class HttpRequestTest : public EngineTest {
protected:
    HttpRequestTest() {
        // Two seconds below a kilobyte a second are too slow (the transfer library measures the rate once a second),
        // and an answer has a second plus its size at 100 KB a second.
        // A download whose rest would take more than 5 s at its rate of the last 2 s is not worth the wait.
        Services::Provide(std::make_shared<HttpLimits>(HttpLimits{1000, 2s, 1000ms, 100'000, 5s}));
        _server.ServeEachFrame();
    }

    /// Runs frames in real time until the request is done, and gives the longest of them, the one that finishes
    /// included.
    Seconds Finish(const HttpRequest& request) {
        Seconds longest{};
        const auto start = std::chrono::steady_clock::now();
        while (!request.IsDone() && std::chrono::steady_clock::now() - start < 10s) {
            const auto frameStart = std::chrono::steady_clock::now();
            RunningApplication().RunFrame(FrameSeconds);
            longest = std::max<Seconds>(longest, std::chrono::steady_clock::now() - frameStart);
        }
        return longest;
    }

    /// Bytes whose order shows in a digest, repeated to `size`.
    static LoopbackServer::Answer Large(std::int64_t size) {
        std::string pattern;
        for (int index = 0; index < 4093; ++index) {
            pattern.push_back(static_cast<char>(index * 7 % 251));
        }
        return {.body = pattern, .repeatedTo = size};
    }

    static std::string DigestOf(const LoopbackServer::Answer& answer) {
        Digest::Sha256Builder digest;
        for (std::int64_t left = answer.repeatedTo; left > 0; left -= std::ssize(answer.body)) {
            digest.Add(std::string_view(answer.body).substr(0, left));
        }
        return digest.Text();
    }

    static std::string DigestOfFile(const std::string& path) {
        Digest::Sha256Builder digest;
        std::ifstream file(path, std::ios::binary);
        std::string piece(1 << 20, '\0');
        while (file.read(piece.data(), std::ssize(piece)) || file.gcount() > 0) {
            digest.Add(std::string_view(piece).substr(0, file.gcount()));
        }
        return digest.Text();
    }

    LoopbackServer _server;
    TemporaryFolder _files;
};

TEST_F(HttpRequestTest, ASlowOrSilentServerFailsWithinTheLimitsAndSaysWhy) {
    const std::string body(10'000, 'x');
    // The size that a request expects sets its deadline: 1.2 s for 20 KB, 11 s for 1 MB.
    const std::tuple<LoopbackServer::Answer, std::int64_t, const char*> cases[] = {
        {{.isSilent = true}, 1'000'000, "took the request and sent no answer for 2 s"},
        {{.body = body, .bytesPerSecond = 100}, 1'000'000, "less than 1000 bytes a second for 2 s"},
        {{.body = body + body, .bytesPerSecond = 4'000}, 20'000, "did not come whole within 2 s"},
        {{.body = body, .bytesPerSecond = 50'000}, 20'000, ""},
    };
    for (const auto& [answer, maxBytes, complaint] : cases) {
        _server.answers["/slow"] = answer;
        const auto request = HttpRequest::Get(_server.Url() + "/slow", maxBytes);
        const auto start = std::chrono::steady_clock::now();
        Finish(*request);
        const Seconds took = std::chrono::steady_clock::now() - start;
        EXPECT_EQ(request->Status(), *complaint ? OperationStatus::Failed : OperationStatus::Succeeded) << complaint;
        EXPECT_LT(took, 5s) << complaint;
        EXPECT_THAT(request->ErrorMessage(), testing::HasSubstr(complaint));
        EXPECT_THAT(request->ErrorMessage(), testing::Not(testing::HasSubstr("127.0.0.1")));
    }
}

TEST_F(HttpRequestTest, AnAwaitedAnswerIsWholeWithinTheStartTimeWhateverItsSize) {
    // At 1.5 KB a second, a megabyte would have 11 s by its size; what is awaited has the second of the start time.
    _server.answers["/manifest"] = {.body = std::string(1'000'000, 'x'), .bytesPerSecond = 1'500};
    const auto request = HttpRequest::GetWithinStartTime(_server.Url() + "/manifest", 1'000'000);
    const auto start = std::chrono::steady_clock::now();
    Finish(*request);
    const Seconds took = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(request->Status(), OperationStatus::Failed);
    EXPECT_THAT(request->ErrorMessage(), testing::HasSubstr("did not come whole within 1 s"));
    EXPECT_LT(took, 2s);
}

TEST_F(HttpRequestTest, ADownloadWhoseRestWouldTakeTooLongFailsAndGivesItsRate) {
    // Steady at 5 KB a second: 20 KB is done in 4 s, but 200 KB would still need 38 s after the first two. The
    // deadlines, at 1 KB a second, are far off.
    Services::Provide(std::make_shared<HttpLimits>(HttpLimits{1000, 2s, 1000ms, 1'000, 5s}));
    const std::tuple<std::int64_t, const char*> cases[] = {
        {200'000, "bytes a second of the last 2 s"},
        {20'000, ""},
    };
    for (const auto& [size, complaint] : cases) {
        LoopbackServer::Answer answer = Large(size);
        answer.bytesPerSecond = 5'000;
        _server.answers["/slow"] = answer;
        const auto request = HttpRequest::Download(_server.Url() + "/slow", _files.Path() / "slow", size);
        const auto start = std::chrono::steady_clock::now();
        Finish(*request);
        const Seconds took = std::chrono::steady_clock::now() - start;
        EXPECT_EQ(request->Status(), *complaint ? OperationStatus::Failed : OperationStatus::Succeeded)
            << request->ErrorMessage();
        EXPECT_THAT(request->ErrorMessage(), testing::HasSubstr(complaint));
        if (*complaint) {
            EXPECT_THAT(
                request->ErrorMessage(),
                testing::ContainsRegex("At the [45][0-9][0-9][0-9] bytes a second of the last 2 s, the rest of the "
                                       "answer would take more than 5 s"));
            EXPECT_LT(took, 3s);
        }
    }
}

TEST_F(HttpRequestTest, ARequestOnAKeptConnectionThatGetsNoAnswerSaysSo) {
    Services::Provide(std::make_shared<HttpLimits>(HttpLimits{1000, 2s, 1000ms, 1'000, 5s}));
    _server.keepsAlive = true;
    _server.answers["/first"] = {"first"};
    const auto first = HttpRequest::Get(_server.Url() + "/first");
    Finish(*first);
    ASSERT_EQ(first->Status(), OperationStatus::Succeeded) << first->ErrorMessage();
    const std::pair<LoopbackServer::Answer, const char*> cases[] = {
        {{.isSilent = true}, "took the request and sent no answer for 2 s"},
        {{.body = std::string(10'000, 'x'), .bytesPerSecond = 100}, "less than 1000 bytes a second for 2 s"},
    };
    for (const auto& [answer, complaint] : cases) {
        _server.answers["/second"] = answer;
        // Both go out on the connection of the first request, which connects no more.
        const auto second = HttpRequest::Download(_server.Url() + "/second", _files.Path() / "second", 10'000);
        Finish(*second);
        EXPECT_EQ(second->Status(), OperationStatus::Failed) << complaint;
        EXPECT_THAT(second->ErrorMessage(), testing::HasSubstr(complaint));
        _server.answers["/first"] = {"first"};
        Finish(*HttpRequest::Get(_server.Url() + "/first"));
    }
}

TEST_F(HttpRequestTest, NoFrameTakesMoreThanAMegabyteOfTheAnswer) {
    const LoopbackServer::Answer answer = Large(std::int64_t{32} << 20);
    _server.answers["/large"] = answer;
    const auto request = HttpRequest::Download(_server.Url() + "/large", _files.Path() / "large", answer.repeatedTo);
    std::int64_t mostInAFrame = 0;
    for (int frame = 0; frame < 10'000 && !request->IsDone(); ++frame) {
        const std::int64_t before = request->ReceivedBytes();
        RunningApplication().RunFrame(FrameSeconds);
        mostInAFrame = std::max(mostInAFrame, request->ReceivedBytes() - before);
    }
    EXPECT_EQ(request->Status(), OperationStatus::Succeeded) << request->ErrorMessage();
    // One piece of the transfer library's may go past the megabyte.
    EXPECT_LE(mostInAFrame, (1 << 20) + (64 << 10));
}

TEST_F(HttpRequestTest, ALargeDownloadLandsWholeInItsFileWithNoLongFrame) {
    const LoopbackServer::Answer answer = Large(std::int64_t{64} << 20);
    _server.answers["/large"] = answer;
    const std::string path = _files.Path() / "large";
    const auto request = HttpRequest::Download(_server.Url() + "/large", path, answer.repeatedTo);
    const Seconds longest = Finish(*request);
    EXPECT_EQ(request->Status(), OperationStatus::Succeeded) << request->ErrorMessage();
    EXPECT_LT(longest, 100ms);
    EXPECT_EQ(request->ReceivedBytes(), answer.repeatedTo);
    EXPECT_EQ(request->Body(), "");
    EXPECT_EQ(DigestOfFile(path), DigestOf(answer));
}

TEST_F(HttpRequestTest, AFailedDownloadLeavesTheFileAsItWas) {
    constexpr std::int64_t Size = 4 << 20;
    LoopbackServer::Answer cut = Large(Size);
    cut.isCut = true;
    LoopbackServer::Answer packed = Large(Size);
    packed.headers = "Content-Encoding: gzip\r\n";
    // With files limited to a size, writing past it fails as on a full disk.
    const std::tuple<LoopbackServer::Answer, std::int64_t, rlim_t, const char*> cases[] = {
        {cut, Size, RLIM_INFINITY, "partial"},
        {Large(Size), Size / 2, RLIM_INFINITY, "longer than expected"},
        {Large(Size), Size, 1 << 20, "File too large"},
        {packed, Size, RLIM_INFINITY, "'gzip'"},
    };
    const std::string path = _files.Path() / "file";
    FileSystem::WriteAll(path, "old");
    for (const auto& [answer, maxBytes, fileLimit, complaint] : cases) {
        _server.answers["/file"] = answer;
        rlimit limits{};
        getrlimit(RLIMIT_FSIZE, &limits);
        const rlimit usual = limits;
        limits.rlim_cur = fileLimit;
        const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &limits);
        const auto request = HttpRequest::Download(_server.Url() + "/file", path, maxBytes);
        Finish(*request);
        setrlimit(RLIMIT_FSIZE, &usual);
        std::signal(SIGXFSZ, previousHandler);
        EXPECT_EQ(request->Status(), OperationStatus::Failed) << complaint;
        EXPECT_THAT(request->ErrorMessage(), testing::HasSubstr(complaint));
        EXPECT_TRUE(FileSystem::ReadAll(path) == "old") << complaint;
        EXPECT_THAT(FileSystem::List(_files.Path()), testing::ElementsAre(path)) << complaint;
    }
}

TEST_F(HttpRequestTest, AnAnswerInAnEncodingThatWasNeverAskedForFailsNamingIt) {
    constexpr auto Gzip = "Content-Encoding: gzip\r\n";
    LoopbackServer::Answer largePacked = Large(4 << 20);
    largePacked.headers = Gzip;
    _server.answers["/plain"] = {.body = "{}"};
    const std::tuple<std::string, LoopbackServer::Answer, std::string> cases[] = {
        {"gzip", {.body = "{}", .headers = Gzip}, "'gzip'"},
        {"br", {.body = "{}", .headers = "content-encoding:  br \r\n"}, "'br'"},
        {"identity", {.body = "{}", .headers = "Content-Encoding: identity\r\n"}, ""},
        // No bytes come to look at: the head alone says it.
        {"gzip and empty", {.headers = Gzip}, "'gzip'"},
        // Refused at its first bytes, before the rest of it comes.
        {"gzip and large", largePacked, "'gzip'"},
        // A redirect's head says nothing of the answer that it leads to.
        {"a redirect in gzip", {.status = 302, .headers = fmt::format("Location: /plain\r\n{}", Gzip)}, ""},
    };
    for (const auto& [name, answer, complaint] : cases) {
        _server.answers["/manifest"] = answer;
        const auto request = HttpRequest::Get(_server.Url() + "/manifest", std::int64_t{8} << 20);
        Finish(*request);
        if (complaint.empty()) {
            EXPECT_EQ(request->Status(), OperationStatus::Succeeded) << name << ": " << request->ErrorMessage();
            EXPECT_EQ(request->Body(), "{}") << name;
        } else {
            EXPECT_EQ(request->Status(), OperationStatus::Failed) << name;
            EXPECT_THAT(request->ErrorMessage(), testing::HasSubstr(complaint)) << name;
            EXPECT_EQ(request->ReceivedBytes(), 0) << name << ": its bytes were taken";
        }
    }
}

}
}
