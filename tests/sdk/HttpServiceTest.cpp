/*
 * Checks the service that trades one typed record for another, the log sink that posts lines to a
 * server, the builder of query strings and the disk cache for responses. The service tests await
 * an exchange and compare its result with the request the server saw and the events that were
 * tracked on the way. The cache tests need no server: they write and read the cache files
 * directly.
 */
#include "core/reflection/Json.h"
#include "host/system/Settings.h"
#include "sdk/base/Log/Loggers.h"
#include "sdk/base/Log/VelkoLogger.h"
#include "sdk/base/Net/HttpService.h"
#include "sdk/base/Track/TrackEvent.h"
#include "sdk/tool/Event/VelkoEventDispatch.h"
#include "sdk/tool/Http/HttpCacheManager.h"
#include "sdk/tool/Http/PathObject.h"

#include "support/NetworkTest.h"

namespace {

using namespace Velko::Base;
using namespace Velko::Http;
using testing::ElementsAre;
using VelkoBase::Runtime::TrackEvent;

struct Ask : VelkoRequest::Request {
    std::string GetPath() const override { return path; }

    // Not part of the record below, so it picks the address without appearing in the body.
    std::string path = "/api/config";
    std::optional<std::string> token;
};
VELKO_DERIVED_RECORD(Ask, VelkoRequest::Request, token)

struct Told : VelkoResponse::Response {
    std::string data;
};
VELKO_DERIVED_RECORD(Told, VelkoResponse::Response, data)

class HttpServiceTest : public NetworkTest {
protected:
    HttpServiceTest() {
        Velko::CustomEvent::VelkoEventDispatch::Register(
            std::vector<std::string>{TrackEvent::EVENT_NET_REQ_DATA, TrackEvent::EVENT_NET_RSP_DATA},
            [this](const std::string&, const Core::Value& record) {
                const Core::Value param = *record.As<TrackEvent>().param;
                // A request event has no code, so its line ends in a blank, as in the expected
                // "request" entry below.
                tracked.push_back(Core::Format("{0} {1} {2}", param["action"], param["data"], param["code"]));
            });
    }

    std::string Exchange(const Ask& ask = {}) { return Core::Json::Serialize(Await(service.Request<Told>(ask))); }

    HttpService service{std::make_shared<HttpConfig>(server.Url("/"))};
    std::vector<std::string> tracked;
};

TEST_F(HttpServiceTest, ExchangesOneRecordForAnother) {
    server.Answer("/api/config", {.body = R"({"code":2,"data":"x"})"});
    service.AddPublicHeader("Bad", "a\nb");
    service.AddPublicHeader("Good", "yes");
    EXPECT_EQ(Exchange(), R"({"error":"","code":2,"data":"x"})");
    const auto sent = server.Requests().at(0);
    EXPECT_EQ(sent.method + sent.target + sent.body, R"(POST/api/config{"token":null})");
    EXPECT_EQ(*sent.Header("Content-Type") + *sent.Header("Good"), "application/jsonyes");
    EXPECT_THAT(tracked, ElementsAre(R"(request {"token":null} )", R"(response {"code":2,"data":"x"} 2)"));
}

TEST_F(HttpServiceTest, SaysWhyItFailed) {
    const std::string networkError = R"({"error":"network error","code":-1,"data":""})";
    server.Answer("*", {.status = 500});
    EXPECT_EQ(Exchange(), networkError);
    EXPECT_EQ(tracked.back(), "response network error -1");

    // A body of null is valid JSON but no record, so it throws instead of coming back as a network
    // error.
    server.Answer("*", {.body = "null"});
    EXPECT_THROW(Exchange(), Core::SerializationError);

    Host::Settings::Set("net.stallSeconds", 0.2);
    server.Misbehave("*", {.kind = Backend::Fault::Kind::Stall});
    EXPECT_EQ(Exchange(), networkError);

    tracked.clear();
    // The bare "/" counts as no path: nothing is sent, the result is null, and the logged request
    // has its token masked. Like the unreachable network below, it must leave no tracked event,
    // hence the clear above.
    ExpectError(R"([Error]:request path is null,data:{"token":"***"},path:/)");
    Ask nowhere;
    nowhere.path = "/";
    nowhere.token = "s3cret";
    EXPECT_EQ(Exchange(nowhere), "null");
    Host::Settings::Set("net.reachability", "none");
    EXPECT_EQ(Exchange(), R"({"error":"network NotReachable","code":-1,"data":""})");
    EXPECT_THAT(tracked, testing::IsEmpty());
}

TEST_F(HttpServiceTest, TheRemoteSinkPostsEachLineWhole) {
    using Velko::Log::VelkoLogger;
    const auto sink = std::make_shared<Velko::Log::ConsoleAndRemoteLogger>();
    VelkoLogger::SetLogger(sink);
    // No remote address is set yet, so this line reaches the local log alone.
    VelkoLogger::Debug("unsent");
    sink->remoteURL = server.Url();
    VelkoLogger::Log("a b&c#(金)~!*%20", "my tag");
    RunUntil([&] { return !server.Requests().empty(); });
    const auto sent = server.Requests().at(0);
    // A space becomes +, and & and # become %26 and %23, so they cannot split the query. The
    // percent sign is escaped too, turning %20 into %2520, while brackets, ! and * stay.
    EXPECT_EQ(sent.method + sent.target + sent.body, "POST/log?msg=a+b%26c%23(%E9%87%91)%7E!*%2520&tag=my+tag");
    EXPECT_THAT(Logged(), ElementsAre("unsent", "a b&c#(金)~!*%20"));
}

TEST(PathObjectTest, BuildsTheQueryInOrder) {
    RequestPathObjectBase path("http://host/", "list");
    EXPECT_EQ(path.GetRequestUrl(), "http://host//list");
    path.AddListKeyword("id", "1");
    path.AddKeyword("a b", "old");
    path.AddArray("tags", {"", "x", "y"});
    path.AddArray("none", {""});
    path.AddKeyword("a b", "c &d");
    path.AddKeyword("blank", "");
    path.AddListKeyword("id", "2");
    // Plain keywords and arrays come first, list keywords after them. Setting "a b" again keeps
    // its place but replaces the value, whereas id is repeated. Empty values drop out, "none" with
    // them, and values are escaped but keys are not.
    EXPECT_EQ(path.GetRequestUrl(), "http://host//list?a b=c%20%26d&tags=x%2Cy&id=1&id=2");
}

class HttpCacheTest : public HostTest {
protected:
    HttpCacheManager& cache = HttpCacheManager::Instance();
};

TEST_F(HttpCacheTest, TheLastSaveReachesTheDiskEvenAtShutdown) {
    const auto entry = std::make_shared<HttpCacheObject>("abc");
    entry->responseData = "without an ETag";
    cache.AddCache(entry);
    // Without an ETag the entry is neither queued for saving nor kept in memory.
    EXPECT_FALSE(entry->waitSave());
    EXPECT_FALSE(cache.GetCache("abc"));

    entry->ETag = "v1";
    for (int i = 1; i <= 100; ++i) {
        entry->responseData = std::to_string(i);
        cache.SaveCache(entry);
    }
    engine.Shutdown();
    // The file is named after the MD5 of the key abc and holds the last of the hundred values,
    // which shutdown has to write out.
    EXPECT_EQ(folder.Read("data/files/VelkoHttpCache/900150983cd24fb0d6963f7d28e17f72.cache"), "abc\nv1\n\n100\n");
    EXPECT_EQ(cache.GetCache("abc"), entry);
}

TEST_F(HttpCacheTest, ReadsAFileOnceAndOnlyWithFourLines) {
    folder.Write(cache.GetFIlePathByKey("good"), "good\r\nv1\r\n\r\nbody\r\n");
    EXPECT_EQ(cache.GetCache("good")->responseData, "body");

    ExpectError("[CacheLoad]: load cache failed.len = 5, url = split");
    // The line break inside the body makes five lines instead of four, so the file is refused.
    folder.Write(cache.GetFIlePathByKey("split"), "split\nv1\n\nbo\ndy\n");
    EXPECT_FALSE(cache.GetCache("split"));
    folder.Write(cache.GetFIlePathByKey("split"), "split\nv1\n\nbody\n");
    // The file is sound by now, but the failed load is remembered and it is not read again.
    EXPECT_FALSE(cache.GetCache("split"));

    ExpectError("[CacheSave]");
    std::filesystem::remove_all(cache.CachePath);
    const auto entry = cache.GetCache("good");
    entry->SaveCache();
    // With the folder gone the write fails, yet the entry must stop waiting, or this would not
    // end.
    RunUntil([&] { return !entry->waitSave(); });
}

}  // namespace
