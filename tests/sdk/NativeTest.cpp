/*
 * Drives the calls between native code and the platform side, which a hub object registered under
 * a class name plays here. A test defines the hub's methods, calls AndroidNative or the
 * downloader, and collects what comes back in `answers`. Answers often arrive on another thread
 * and wait in MainThreadTaskQueue, so a test has to drain the queue, and sometimes run a frame,
 * before it compares them. The order of those steps is part of what is checked.
 */
#include <atomic>
#include <thread>

#include "core/async/MainThread.h"
#include "host/platform/PlatformBridge.h"
#include "host/system/Settings.h"
#include "sdk/base/Base/MainThreadTaskQueue.h"
#include "sdk/base/Events/VelkoEventManagerV1.h"
#include "sdk/base/Util/AndroidPermission.h"
#include "sdk/base/Util/InAppDownloadUtil.h"
#include "sdk/base/native/AndroidNative.h"

#include "support/HostTest.h"

namespace {

namespace Bridge = Host::PlatformBridge;
using namespace VelkoSDK::VelkoNative::Runtime;
using testing::AnyOf;
using testing::ElementsAre;
using testing::IsEmpty;
using Velko::Base::MainThreadTaskQueue;
using Object = Host::PlatformObject::Pointer;

class NativeTest : public HostTest {
protected:
    // `setEventHandler` must be defined before OnCreate runs, because OnCreate passes the event
    // handler to the hub. The lambda keeps that object in `listener`, through which a test later
    // sends notifications as the platform would.
    Object BindHub() {
        const Object hub = Bridge::RegisterClass(AndroidNative::ANDROID_SDK_API_CLASS);
        hub->Define("setEventHandler", [this](Object given) { listener = given; });
        AndroidNative::OnCreate();
        return hub;
    }

    // The returned callback copies `kind`, so it may run long after this call has returned, as
    // long as the fixture lives. It writes `answers` without a lock, which is sound because it
    // expects to be on the main thread.
    ResultCallback Note(std::string kind) {
        return [=, this](int32_t code, const std::string& msg) {
            EXPECT_TRUE(Core::MainThread::IsCurrent());
            answers.push_back(Core::Format("{0} {1} {2}", kind, code, msg));
        };
    }

    // Joining at once means the call has ended when this returns. Lambdas may therefore capture
    // locals by reference, and the test thread never runs beside them.
    static void OnAnotherThread(Core::Action call) { std::thread(call).join(); }

    Object listener;
    std::vector<std::string> answers;
};

TEST_F(NativeTest, WithoutAHubEveryCallHasItsFixedAnswer) {
    EXPECT_THROW(AndroidNative::OnCreate(), Host::PlatformError);
    EXPECT_EQ(AndroidNative::GetChannelId(), -1);
    // Without a hub this request reports neither a result nor an error, even after the drain. The
    // one answer, an empty text, comes from the call below and also waits for ExecuteTasks.
    AndroidNative::RequestAsyncFuntion("pay", "", Note("result"), Note("error"));
    AndroidNative::CallApiReturnStringWithSafe("name", [this](const std::string& text) { answers.push_back(text); });
    EXPECT_THAT(answers, IsEmpty());
    MainThreadTaskQueue::ExecuteTasks();
    EXPECT_THAT(answers, ElementsAre(""));
}

TEST_F(NativeTest, ANotificationReachesItsHandlerAfterTheDrainAndTheNextUpdate) {
    BindHub();
    Velko::Events::VelkoEventManagerV1::Instance()->AddListener(
        "login", [this](const std::string& msg) { Note("login")(0, msg); });
    OnAnotherThread([&] { listener->Call("notify", "login", R"({"Token":"s3cret"})"); });
    // Three frames without a drain deliver nothing, and neither does the drain alone. The handler
    // runs in the first frame after ExecuteTasks.
    RunFrames(3);
    MainThreadTaskQueue::ExecuteTasks();
    EXPECT_THAT(answers, IsEmpty());
    RunFrame();
    EXPECT_THAT(answers, ElementsAre(R"(login 0 {"Token":"s3cret"})"));
    // The handler receives the real token, while both log lines that show the message have it
    // masked.
    EXPECT_EQ(Logged(R"({"Token":"***"})").size(), 2U);
    EXPECT_THAT(Logged("s3cret"), IsEmpty());
}

TEST_F(NativeTest, EveryAnswerToARequestIsDeliveredUnlessItsProxyIsCleared) {
    const Object hub = BindHub();
    hub->Define("callApiReturnInt", [](const std::string& api) { return static_cast<int32_t>(api.size()); });
    EXPECT_EQ(AndroidNative::CallApiReturnInt("four"), 4);
    // The hub is bound but defines no method for this call, so it throws rather than giving a
    // fixed answer.
    EXPECT_THROW(static_cast<void>(AndroidNative::GetPayType()), Host::PlatformError);

    std::vector<std::shared_ptr<AndroidNativeHandler>> proxies;
    // Both answers are sent from another thread before the hub's method returns, so they are
    // already queued when the request call comes back.
    hub->Define("requestAsyncFuntion", [&](const std::string& api, const std::string& msg, Object proxy) {
        proxies.push_back(std::dynamic_pointer_cast<AndroidNativeHandler>(proxy));
        OnAnotherThread([&] {
            proxy->Call("onResult", proxy->Call<int32_t>("getRequestId"), api);
            proxy->Call("onError", 2, msg);
        });
    });
    AndroidNative::RequestAsyncFuntion("cleared", "", Note("result"), Note("error"));
    AndroidNative::RequestAsyncFuntion("pay", "gems", Note("result"), Note("error"));
    // The id reads 1 here, yet the expected answer is "result 0 pay": during the hub's call
    // `getRequestId` still gave 0.
    EXPECT_EQ(proxies.at(1)->RequestId(), 1U);
    // Clearing the first proxy drops both of its queued answers. Releasing the test's own
    // references next shows that the second proxy's answers do not depend on them.
    proxies[0]->Destory();
    proxies.clear();
    MainThreadTaskQueue::ExecuteTasks();
    EXPECT_THAT(answers, ElementsAre("result 0 pay", "error 2 gems"));
}

TEST_F(NativeTest, OtherThreadsMayCallTheHubWhileItIsBound) {
    const Object hub = Bridge::RegisterClass(AndroidNative::ANDROID_SDK_API_CLASS);
    hub->Define("setEventHandler", [](const Object&) {});
    hub->Define("callApiReturnString", [](const std::string& api) { return api; });
    // `go` is declared before the threads, so it outlives them even if the test ends early, since
    // a jthread joins when destroyed.
    std::atomic<bool> go = false;
    std::vector<std::jthread> callers;
    for (int caller = 0; caller < 2; ++caller) {
        callers.emplace_back([&] {
            while (!go) std::this_thread::yield();
            // Before OnCreate has bound the hub the answer is empty, and afterwards it is the
            // echoed name. Both are right while the two sides race.
            for (int i = 0; i < 2000; ++i) EXPECT_THAT(AndroidNative::CallApiReturnString("name"), AnyOf("", "name"));
        });
    }
    go = true;
    AndroidNative::OnCreate();
    // Clearing the vector joins the callers, so the last check runs alone and must see the bound
    // hub.
    callers.clear();
    EXPECT_EQ(AndroidNative::CallApiReturnString("name"), "name");
}

TEST_F(NativeTest, AnIosAnswerWithoutErrIsAnError) {
    const IOSNativeRequest request("pay", Note("result"), Note("error"));
    // Only the first text has a numeric `err`. The others are an empty object, an array, cut JSON
    // and an `err` of the wrong type, and each goes to the error callback with -1 and the raw
    // text.
    for (const char* json : {R"({"err":3,"msg":"m"})", "{}", "[1]", "{", R"({"err":"x"})"}) request.onResult(json);
    EXPECT_THAT(answers,
                ElementsAre("result 3 m", "error -1 {}", "error -1 [1]", "error -1 {", R"(error -1 {"err":"x"})"));
}

TEST_F(NativeTest, TheDownloaderFailsAtOnceOrAnswersThroughTheQueue) {
    namespace Download = VelkoSDK::InAppDownload::Runtime::InAppDownloadUtil;
    const auto start = [this](const std::string& url) {
        Download::StartDownload(url, true, false, Note("result"), [this](int32_t done) { Note("progress")(done, ""); });
    };
    // The two failures have different causes: an empty URL, then a downloader class that is not
    // registered yet. Both are in `answers` without a drain.
    start("");
    start("apk");
    EXPECT_FALSE(Download::IsRunning());
    EXPECT_THROW(Download::CleanAllDownload(), Host::PlatformError);
    EXPECT_THAT(std::exchange(answers, {}),
                ElementsAre("result -1 downloadUrl is empty", "result -1 AppDownloadUtil class does not exist"));

    Bridge::RegisterClass(std::string(Download::DownloaderClass))
        ->Define("StartDownload", [](const std::string& url, bool showUI, bool force, Object result, Object progress) {
            OnAnotherThread([&] {
                progress->Call("OnProgress", 50);
                result->Call("OnResult", 0, Core::Format("{0} {1} {2}", url, showUI, force));
            });
        });
    start("apk");
    MainThreadTaskQueue::ExecuteTasks();
    EXPECT_THAT(answers, ElementsAre("progress 50 ", "result 0 apk True False"));
}

TEST_F(NativeTest, APermissionIsGrantedOnlyOnceTheUserSaysSo) {
    using namespace VelkoSDK::VelkoBase::Runtime::Util;
    // The check at the top of each round sees the answers before it, so neither "denied" nor
    // "never" may count as a grant. RunFrame lets the callback arrive.
    for (const char* answer : {"denied", "never", "granted"}) {
        EXPECT_FALSE(AndroidPermission::IsPermissionGranted(AndroidPermission::CAMERA));
        Host::Settings::Set("permission.android.permission.CAMERA", answer);
        AndroidPermission::RequestPermission(AndroidPermission::CAMERA, [this](const auto&, PermissionResult result) {
            answers.push_back(Core::EnumName(result));
        });
        RunFrame();
    }
    EXPECT_THAT(answers, ElementsAre("Denied", "DeniedAndDontAskAgain", "Granted"));
    EXPECT_TRUE(AndroidPermission::IsPermissionGranted(AndroidPermission::CAMERA));
    // With the platform set to IOS, a permission that was never asked for counts as granted.
    Host::Settings::Set("app.platform", "IOS");
    EXPECT_TRUE(AndroidPermission::IsPermissionGranted(AndroidPermission::READ_PHONE_STATE));
}

}  // namespace
