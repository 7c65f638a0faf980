/*
 * Sends requests through a manager to servers that reply or misbehave as a test tells them, then
 * compares what the caller was told with what reached the server and what was logged. The
 * completion callback stores an Outcome, while the manager's track, start and finish events fill
 * steps and two counters. Sending only queues the work, so frames must run before an answer can
 * come: Ended runs them, checks that a single answer came and empties the list for the next round.
 * Server answers and faults have to be set up before the request they are meant for.
 */
#include "core/DateTime.h"
#include "core/reflection/Json.h"
#include "core/text/Parse.h"
#include "host/system/Settings.h"
#include "sdk/tool/Http/BaseResponse.h"
#include "sdk/tool/Http/HttpManager.h"

#include "support/NetworkTest.h"

namespace {

using namespace Velko::Http;
using Core::Value;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Step = HttpTrackActionType;

// Unset optionals are left out of the JSON, so the expected bodies show no note and the Who header
// holds just the user.
struct Login {
    std::string user;
    std::optional<std::string> password;
    std::optional<std::string> note;
};
VELKO_RECORD(Login, user, password, note)

using Answer = BaseResponse<Login>;

class ShopHttp : public HttpManager<ShopHttp> {};

class HttpManagerTest : public NetworkTest {
protected:
    struct Outcome {
        std::shared_ptr<Answer> response;
        std::string message;
        int32_t code;
    };

    HttpManagerTest() {
        // The default reply carries a secret beside the data, so a search of the log for s3cret
        // covers responses as well as requests.
        server.Answer("*", {.body = R"({"code":3,"data":{"user":"ann"},"accessToken":"s3cret"})"});
        http->OnHttpTrackEvent.Add([this](const std::string&, Step step, const auto&) { steps.push_back(step); });
        http->OnHttpStartEvent.Add([this](const auto&) { ++started; });
        http->OnHttpFinishedEvent.Add([this](const auto&) { ++finished; });
    }

    HttpResponseEvent<Answer> Record() {
        return [this](const auto& response, const std::string& message, int32_t code) {
            outcomes.push_back({response, message, code});
        };
    }

    // A path with a leading slash goes to the plain server; other text is used as the whole
    // address, such as the secure server, a dead port or something that is no address. The further
    // arguments are the time-out and the parameter flag.
    HttpManagerBase::Request Post(std::string_view path, auto... rest) {
        const auto login = std::make_shared<Login>(Login{.user = "ann", .password = "s3cret"});
        return http->StartPost<Answer>(path.starts_with('/') ? server.Url(path) : std::string(path), login, Record(),
                                       rest...);
    }

    /// Lets whatever else was to come have its turn, behind a whole exchange.
    void Settle() {
        RunFrames(2, 0ns);
        // Goes to the secure server, so the extra exchange does not add to the request counts read
        // from the plain one.
        Fetch({.url = secureServer.Url("/")});
    }

    /// The one outcome since the last call.
    Outcome Ended() {
        EXPECT_THAT(outcomes, IsEmpty()) << "It came before any frame.";
        RunUntil([&] { return !outcomes.empty(); });
        Settle();
        EXPECT_EQ(outcomes.size(), 1U);
        EXPECT_EQ(started, finished);
        return std::exchange(outcomes, {}).front();
    }

    static HttpErrorObject ErrorOf(const Outcome& outcome) {
        return Core::Json::Deserialize<HttpErrorObject>(outcome.message);
    }

    const Host::Ref<ShopHttp> http = ShopHttp::Instance();
    std::vector<Outcome> outcomes;
    std::vector<Step> steps;
    int started = 0;
    int finished = 0;
};

TEST_F(HttpManagerTest, SendsExactlyItsHeadersAndBody) {
    ExpectError("\"Evil\" is malformed");
    // Level is set twice and the public value wins over the static one; the blank header is not
    // sent.
    ShopHttp::SetStaticCustomHeaders("Level", "static");
    ShopHttp::SetStaticCustomHeaders("Blank", "");
    http->SetPublicHeader("Level", "public s3cret");
    http->SetPublicHeader("content-type", "text/plain");
    // The line break could start a header of its own, so this one is refused, and the logged error
    // must leave the value out.
    http->SetPublicHeader("Evil", "s3cret\r\nInjected: 1");
    http->AddCustomHeader("Who", Value::Box(Login{.user = "bo"}));
    // Client fields are collected when Post is called: early reaches the ClientData header, late
    // does not.
    http->SetClientField("early", 1);
    const int64_t before = Core::DateTime::UtcNow().UnixMilliseconds();
    Post("/buy?x=1");
    http->SetClientField("late", 2);

    const Outcome outcome = Ended();
    EXPECT_EQ(outcome.code, 0);
    EXPECT_EQ(outcome.message, "");
    EXPECT_EQ(outcome.response->code, 3);
    EXPECT_EQ(outcome.response->data->user, "ann");
    EXPECT_THAT(steps, ElementsAre(Step::sendRequest, Step::getResponse));

    const auto sent = server.Requests().at(0);
    EXPECT_EQ(sent.method + sent.target + sent.body, R"(POST/buy?x=1{"user":"ann","password":"s3cret"})");
    using testing::_;
    using testing::Pair;
    // Fixes the whole list and its order, so an added header fails here. The 34 is the length of
    // {"user":"ann","password":"s3cret"}.
    EXPECT_THAT(sent.headers,
                ElementsAre(Pair("Host", _), Pair("Accept", _), Pair("Level", "public s3cret"), Pair("ClientData", _),
                            Pair("Who", R"({"user":"bo"})"), Pair("Content-Type", "application/json"),
                            Pair("SendTime", _), Pair("Content-Length", "34")));
    EXPECT_GE(Core::ParseNumber<int64_t>(*sent.Header("SendTime")), before);
    EXPECT_THAT(Core::Json::Parse(*sent.Header("ClientData")).As<Value::Map>().Keys(),
                ElementsAre("deviceId", "appVersion", "buildCode", "osVersion", "systemLanguage", "appBundle",
                            "deviceModel", "systemMemorySize", "early"));
    EXPECT_THAT(Logged("[HttpRequest]"),
                ElementsAre(HasSubstr(R"(Method = POST, body = {"user":"ann","password":"***"})")));
    EXPECT_THAT(Logged("s3cret"), IsEmpty());
}

TEST_F(HttpManagerTest, SendsRawBytesAndNoBodyAsTheyAre) {
    const auto raw = http->CreatRequest<Answer>(server.Url("/raw"), HTTPMethodType::PUT, {}, Record(), 60, false,
                                                Core::Bytes{31, 0, 139});
    raw->StartSend();
    // A second start has no effect: with the GET below, the server sees two requests, not three.
    raw->StartSend();
    Ended();
    http->StartGetResponse<Answer>(server.Url("/bare"), {}, Record());
    Ended();
    const auto sent = server.Requests();
    ASSERT_EQ(sent.size(), 2U);
    // The length is spelled out because the zero byte would end the literal early: 3 letters of
    // PUT, 3 bytes of body and 4 letters of gzip make 10.
    EXPECT_EQ(sent[0].method + sent[0].body + *sent[0].Header("Content-Encoding"),
              std::string("PUT\x1f\0\x8bgzip", 10));
    EXPECT_EQ(sent[1].method + sent[1].body, "GET");
}

TEST_F(HttpManagerTest, AResponseIsFinalAndOnly200And304Succeed) {
    ExpectError("FromJson:error=");
    // With 500 and 201 the code is the status itself, and the readable body is still handed over.
    // With 304 and 200 the status is fine but the body cannot be parsed, so the code is 4 and
    // there is no response.
    const struct {
        int status;
        std::string body;
        int32_t code;
        std::string error;
        bool hasResponse;
    } cases[] = {{500, R"({"code":9})", 500, "Http error .StatusCode = 500", true},
                 {201, "{}", 201, "Http error .StatusCode = 201", true},
                 {304, "", 4, "DeserializeObject fail.", false},
                 {200, R"({"token":"s3cret",)", 4, "DeserializeObject fail.", false}};
    for (const auto& expected : cases) {
        server.Answer("*", {.status = expected.status, .body = expected.body});
        Post("/");
        const Outcome outcome = Ended();
        EXPECT_EQ(outcome.code, expected.code);
        EXPECT_EQ(outcome.response != nullptr, expected.hasResponse);
        EXPECT_EQ(outcome.message,
                  (HttpErrorObject{expected.code, 3, expected.status, 0, 0, expected.error, expected.body}.ToString()));
    }
    EXPECT_EQ(server.Requests().size(), std::size(cases));
    EXPECT_THAT(Logged("s3cret"), IsEmpty());

    server.Answer("*", {.status = 304});
    std::shared_ptr<std::string> text;
    // A string response takes the body as it is, so the empty 304 that failed to parse above
    // succeeds here.
    http->StartGetResponse<std::string>(server.Url("/"), {},
                                        [&](const auto& body, const auto&, int32_t) { text = body; });
    RunUntil([&] { return text != nullptr; });
    EXPECT_EQ(*text, "");
}

TEST_F(HttpManagerTest, AFailedTransportIsSentFiveTimesAndReportedOnce) {
    // Five faults use up the first attempt and its four retries; tryCount counts the retries,
    // hence 4 for 5 requests.
    server.Misbehave("*", {.kind = Backend::Fault::Kind::Cut}, 5);
    const auto request = Post("/");
    const Outcome failed = Ended();
    EXPECT_EQ(failed.code, 4);
    EXPECT_THAT(*ErrorOf(failed).errorMessage, testing::StartsWith("Request Finished with Error! "));
    EXPECT_EQ(server.Requests().size(), 5U);
    EXPECT_EQ(request->tryCount, 4);
    EXPECT_THAT(steps,
                ElementsAre(Step::sendRequest, Step::reTry, Step::reTry, Step::reTry, Step::reTry, Step::getResponse));
    EXPECT_EQ(Logged("[HttpRequest]").size() + Logged("[HTTPResponse]").size(), 2U);

    server.Misbehave("*", {.kind = Backend::Fault::Kind::Cut}, 4);
    Post("/");
    EXPECT_EQ(Ended().code, 0);

    // That left a connection open, whose death makes the transport send the first try again by itself.
    server.Misbehave("*", {.kind = Backend::Fault::Kind::Cut}, 6);
    // The transport's own resend has to count as one of the four retries. If it came on top, the
    // difference would be 6, which the six faults leave room for.
    const size_t before = server.Requests().size();
    const auto reused = Post("/");
    EXPECT_EQ(Ended().code, 4);
    EXPECT_EQ(server.Requests().size() - before, 5U);
    EXPECT_EQ(reused->tryCount, 4);

    const DeadPort refusing(DeadPort::Kind::Refusing);
    const auto single = Post(refusing.Url());
    single->IsReTry = false;
    EXPECT_EQ(ErrorOf(Ended()).exceptionStatus, ECONNREFUSED);
    EXPECT_EQ(single->tryCount, 0);
}

TEST_F(HttpManagerTest, ARequestTimeOutIsFinalAndASlowRequestIsCounted) {
    std::vector<int32_t> slowCounts;
    http->OnHttpTimeTooLong.Add([&](int32_t count) { slowCounts.push_back(count); });
    http->slowTimeBoundaries = 2000;
    server.Misbehave("*", {.kind = Backend::Fault::Kind::Stall});
    const auto request = Post("/", 2);
    // This frame gets the request going. The next one reaches the boundary of 2000 ms without
    // passing it, so nothing is reported until one more millisecond has gone by.
    RunFrame();
    RunFrame(2000ms);
    EXPECT_THAT(slowCounts, IsEmpty());
    RunFrame(1ms);

    EXPECT_EQ(Ended().message,
              R"({"errorStatus":7,"requestCode":7,"statusCode":7,"responseCode":0,"exceptionStatus":0,)"
              R"("errorMessage":"The request didn't finished in the given time."})");
    EXPECT_EQ(request->tryCount, 0);
    EXPECT_THAT(slowCounts, ElementsAre(1, 0));
}

TEST_F(HttpManagerTest, TheFirstGoodDateSetsTheServerClock) {
    ExpectError("[ShopHttp] error = ");
    const auto exchange = [&](std::string date) {
        server.Answer("*", {.headers = {{"Date", date}}, .body = "{}"});
        Post("/");
        RunFrame(0ns);
        RunFrame(400ms);
        RunUntil([&] { return !std::exchange(outcomes, {}).empty(); });
    };
    exchange("Tue, 14 Foo 2023 22:13:20 GMT");
    EXPECT_GT(http->UTCTime(), 1'750'000'000'000);
    RunFrame(9600ms);
    exchange("Tue, 14 Nov 2023 22:13:20 GMT");
    exchange("Wed, 15 Nov 2023 22:13:20 GMT");
    RunFrame(1400ms);
    // The good date is 1,700,000,000 seconds. Added to it are 400 ms from its own exchange, 400
    // from the one after and 1400 from the last frame; the 9600 run earlier and the third date
    // change nothing.
    EXPECT_EQ(http->UTCTime(), 1'700'000'002'200);
}

TEST_F(HttpManagerTest, ARequestThatIsNotSentStillAnswersOnce) {
    // True means bad parameters here, whatever the names say: the empty entry makes IsParamsValid
    // return true, which stops the request, while the raw bytes test passes false and is sent.
    Post("/", 60, ShopHttp::IsParamsValid({"a", ""}));
    const Outcome invalid = Ended();
    EXPECT_EQ(invalid.code, 4);
    EXPECT_EQ(invalid.message,
              R"({"errorStatus":0,"requestCode":0,"statusCode":0,"responseCode":0,"exceptionStatus":0,)"
              R"("errorMessage":"Params is invaild"})");

    for (const bool isPamarsVaild : {false, true}) {
        const auto held =
            http->CreatRequest<Answer>(server.Url("/"), HTTPMethodType::POST, {}, Record(), 60, isPamarsVaild);
        // The error settles the request first, so StartSend no longer sends it, and even with the
        // flag set the caller reads "No." and not the complaint about parameters.
        held->ThrowError("No.");
        held->StartSend();
        EXPECT_EQ(Ended().message, (HttpErrorObject{4, 4, 4, 4, 0, "No.", {}}.ToString()));
    }

    const auto unparsable = Post("no address");
    EXPECT_EQ(ErrorOf(Ended()).requestCode, -1);
    EXPECT_TRUE(unparsable->IsDisposed());
    EXPECT_THAT(server.Requests(), IsEmpty());
    EXPECT_EQ(started, 0);
}

TEST_F(HttpManagerTest, ADisposedOrClearedRequestIsNeverSentRetriedOrAnswered) {
    Post("/waiting")->Dispose();
    Post("/invalid", 60, true)->Dispose();

    server.Misbehave("/stalled", {.kind = Backend::Fault::Kind::Stall});
    for (int i = 0; i < 3; ++i) Post("/stalled");
    // Waits for the three to reach the server, so that clearing finds them in flight and /cleared
    // still queued.
    RunUntil([&] { return server.Requests().size() == 3; });
    Post("/cleared");
    http->ClearAllHttpRequest();
    RunUntil([&] { return std::ranges::count(steps, Step::disposed) == 3; });

    server.Misbehave("/cut", {.kind = Backend::Fault::Kind::Cut});
    http->OnHttpTrackEvent.Add([](const auto&, Step step, const TrackDataObject& data) {
        if (step == Step::reTry) data.sender->Dispose();
    });
    const auto cut = Post("/cut");
    RunUntil([&] { return cut->IsDisposed(); });

    Settle();
    EXPECT_THAT(outcomes, IsEmpty());
    // Three stalled requests and one cut, sent once each; /waiting, /invalid and /cleared did not
    // arrive.
    EXPECT_EQ(server.Requests().size(), 4U);
    EXPECT_EQ(started, 4);
    EXPECT_EQ(finished, 4);
}

TEST_F(HttpManagerTest, AnEncryptedExchangeIsNeverSentOrLoggedInTheClear) {
    // Flipping the lowest bit undoes itself, so one function serves both directions: n (0x6e)
    // becomes o (0x6f) and then n again.
    const auto flip = [](Core::Bytes bytes) {
        for (uint8_t& byte : bytes) byte ^= 1;
        return bytes;
    };
    const auto flipped = [&](std::string_view text) { return std::string(Core::AsText(flip(Core::ToBytes(text)))); };
    // Shared by the whole test: the first two posts and the first attempt at /cut use one each, so
    // the retry and then the second pass of the loop find none left. An encrypted post added
    // before the loop would shift this.
    int encryptionsLeft = 3;
    http->UseCrypto = true;
    http->DecryptContentDelgate = flip;
    http->EncryptContentDelgate = [&](const Core::Bytes& plain) {
        return encryptionsLeft-- > 0 ? flip(plain) : throw Core::CryptoError("The key is gone.");
    };
    ExpectError("CallOnComplete:");
    server.Answer("*", {.body = flipped(R"({"data":{"user":"ann"}})")});
    std::string user;
    http->StartPost<Answer>(server.Url("/"), R"("ann")", [&](const auto& answer, const auto&, int32_t) {
        user = answer->data->user;
        throw Core::Error("The caller fails.");
    });
    RunUntil([&] { return user == "ann"; });
    EXPECT_EQ(server.Requests()[0].body, flipped(R"("ann")"));
    EXPECT_EQ(server.Requests()[0].Header("Content-Type"), "application/octet-stream");

    ExpectError("The decrypted response is no ");
    server.Answer("*", {.body = flipped(R"({"ann)")});
    Post("/");
    EXPECT_EQ(ErrorOf(Ended()).errorMessage, "DeserializeObject fail.");

    // First a retry, and then a first attempt, cannot be encrypted.
    ExpectError("The key is gone.");
    secureServer.Misbehave("/cut", {.kind = Backend::Fault::Kind::Cut, .after = 1});
    secureServer.Answer("/cut", {.body = "long enough"});
    for (int i = 0; i < 2; ++i) {
        const auto request = Post(secureServer.Url("/cut"));
        EXPECT_EQ(Ended().code, 4);
        EXPECT_TRUE(request->IsDisposed());
        EXPECT_EQ(secureServer.Requests("/cut").size(), 1U);
    }
    EXPECT_THAT(Logged(R"("ann)"), IsEmpty());
}

TEST_F(HttpManagerTest, ACallbackThatIsCalledOffUnwindsUnlogged) {
    bool called = false;
    http->StartPost<Answer>(server.Url("/"), R"("ann")", [&](const auto&, const auto&, int32_t) {
        called = true;
        throw Core::Cancelled();
    });
    // A cancellation reaches whoever runs the frames, unlike the Core::Error in the test before,
    // which is logged and goes no further.
    EXPECT_THROW(RunUntil([&] { return called; }), Core::Cancelled);
    EXPECT_THAT(Logged("CallOnComplete"), IsEmpty());
}

// Kept apart from HttpManagerTest, whose http member fetches the manager before a test body runs.
// These settings must be in place before the first call to Instance.
class HttpProxyTest : public NetworkTest {};

TEST_F(HttpProxyTest, TheFirstManagerTakesOverTheSystemsProxy) {
    Host::Settings::Set("property.http.proxyHost", "127.0.0.1");
    Host::Settings::Set("property.http.proxyPort", server.Port());
    Host::Settings::Set("app.versionCode", 77);
    ShopHttp::Instance()->StartGetResponse<std::string>("http://shop.invalid/list", {}, {});
    RunUntil([&] { return !server.Requests().empty(); });
    // A proxy is handed the whole address instead of the path, so the full target shows that the
    // request went through it.
    EXPECT_EQ(server.Requests()[0].target, "http://shop.invalid/list");
    EXPECT_THAT(*server.Requests()[0].Header("ClientData"), HasSubstr(R"("buildCode":"77")"));
}

}  // namespace
