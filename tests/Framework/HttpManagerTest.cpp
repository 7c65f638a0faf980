/*
 * Drives the HTTP manager against a local test server. Requests are started with a callback, and
 * frames are run until it fires or until the server or the download folder shows the expected
 * state. The server can be told to cut or stall an answer, which is how interrupted downloads are
 * produced. Files in the download folder are counted to see partial files come and go.
 */
#include "Framework/Runtime/Basic/Http/HttpManager.h"

#include "support/NetworkTest.h"

namespace Framework::Http {
namespace {

using Backend::Fault;
using testing::HasSubstr;

class FrameworkHttpTest : public NetworkTest {
protected:
    FrameworkHttpTest() { server.Answer("/ok", {.body = "new"}); }

    /// Starts an operation with a callback, and gives what that gets.
    template <class Result = Host::HttpResponse, class Start>
    Result Outcome(Start start) {
        // The callback must not run inside the call that starts the operation, hence the check
        // that the result is still empty before frames are run. The local is captured by
        // reference, so this waits until it is filled.
        std::optional<Result> result;
        start([&](const Result& given) { result = given; });
        EXPECT_FALSE(result);
        RunUntil([&] { return result.has_value(); });
        return *result;
    }

    // Counts the target and any partial file beside it. The folder has to exist, so the tests
    // write the old target first.
    size_t DownloadedFiles() const {
        return static_cast<size_t>(std::ranges::distance(std::filesystem::directory_iterator(folder / "downloads")));
    }

    Host::Ref<HttpManager> http = Spawn<HttpManager>();
};

TEST_F(FrameworkHttpTest, GetsPostsFormsAndPuts) {
    // A null callback is allowed. With nothing to wait for, arrival is seen from the server's list
    // of requests.
    http->Get(server.Url("/ok"), nullptr);
    http->UploadByPut(server.Url("/ok"), {}, nullptr);
    RunUntil([&] { return server.Requests().size() == 2; });
    EXPECT_EQ(Outcome([&](auto done) { http->Get(server.Url("/ok"), done); }).Text(), "new");
    // An address that cannot be used is reported through the callback like any other failure, not
    // thrown.
    EXPECT_EQ(Outcome([&](auto done) { http->Get("no address", done); }).outcome, Host::HttpOutcome::Error);

    // The first section has no file name and becomes a plain field. The second carries a zero
    // byte, which must arrive as data and not end the body.
    const std::vector<Host::HttpFormSection> form = {{.name = "who", .data = Core::ToBytes("me")},
                                                     {"shot", {'1', 0, '2'}, "a.png", "image/png"}};
    EXPECT_TRUE(Outcome([&](auto done) { http->Post(server.Url("/ok"), form, done); }).Succeeded());
    const Backend::Request posted = server.Requests().back();
    EXPECT_THAT(posted.Header("Content-Type").value(), HasSubstr("multipart/form-data; boundary="));
    EXPECT_THAT(posted.body, HasSubstr("name=\"who\"\r\n\r\nme\r\n"));
    // The zero is appended as a character because a string literal would be cut off there.
    EXPECT_THAT(posted.body,
                HasSubstr(std::string("filename=\"a.png\"\r\nContent-Type: image/png\r\n\r\n1") + '\0' + '2'));

    server.Answer("/broken", {.status = 500});
    EXPECT_FALSE(Outcome<bool>([&](auto done) { http->UploadByPut(server.Url("/broken"), {'x'}, done); }));
    EXPECT_TRUE(Outcome<bool>([&](auto done) { http->UploadByPut(server.Url("/ok"), {'x'}, done); }));
    EXPECT_EQ(server.Requests().back().method, "PUT");
    EXPECT_EQ(server.Requests().back().body, "x");
    EXPECT_EQ(server.Requests().back().Header("Content-Type"), "");
}

TEST_F(FrameworkHttpTest, ADownloadReplacesItsTargetOnlyOnSuccess) {
    const Core::Path target = folder.Write("downloads/file", "old");
    // Only the first request for this path is cut, so the third pass through the loop gets the
    // whole answer.
    server.Misbehave("/ok", {Fault::Kind::Cut, 2}, 1);
    for (const auto& [path, content] : {std::pair("/ok", "old"), {"/missing", "old"}, {"/ok", "new"}}) {
        Outcome([&](auto done) { http->DownloadFile(server.Url(path), target, done); });
        EXPECT_EQ(folder.Read("downloads/file"), content);
        // A failed download must leave no partial file next to the target.
        EXPECT_EQ(DownloadedFiles(), 1);
    }
}

TEST_F(FrameworkHttpTest, AStoppedRoutineAbortsItsRequestAndCallsNobody) {
    const Core::Path target = folder.Write("downloads/file", "old");
    server.Misbehave("/ok", {Fault::Kind::Stall, 2});
    http->DownloadFile(server.Url("/ok"), target, [](const Host::HttpResponse&) { ADD_FAILURE(); });
    // A second file beside the target shows that the download is under way, so the stop hits a
    // running transfer.
    RunUntil([&] { return DownloadedFiles() == 2; });
    http->StopAllRoutines();
    // The partial file may disappear some frames after the stop, so this waits for it. The
    // callback would fail the test if it were called.
    RunUntil([&] { return DownloadedFiles() == 1; });
    EXPECT_EQ(folder.Read("downloads/file"), "old");
}

}  // namespace
}  // namespace Framework::Http
