/*
 * Checks how the network manager picks addresses, handles requests whose transport goes away, and
 * limits request rates. The fixture installs a configuration and a manager in GameApp, and the
 * tests read results from returned addresses, thrown errors and the console. Time passes through
 * the host's frames or through a clock held by the test.
 */
#include <thread>

#include <google/protobuf/empty.pb.h>

#include "Framework/Runtime/Basic/GameAppConfig/GameAppConfigManager.h"
#include "Framework/Runtime/Basic/NetWork/NetWorkManager.h"
#include "Framework/Runtime/Basic/NetWork/ProtocolRateLimiter.h"
#include "Framework/Runtime/GameApp.h"
#include "host/loop/Wait.h"
#include "host/system/Settings.h"

#include "support/HostTest.h"

namespace {

using namespace Framework;
using namespace Framework::NetWork;

struct Transport : INetWorkManager {
    void SetData(const std::string& url, int32_t, NetWorkUsingType) override { address = url; }
    bool IsNetConnect() override { return true; }
    void HandleCommonData(const MessagePtr&) override {}
    Host::Routine SendWebRequest(NetWorkSendData data, int32_t) override {
        // The request is still waiting here when the test takes the transport away, so the log
        // line below shows that the object and its address lived on.
        co_await Host::NextFrame();
        Core::Console::Log("sent to " + data.replaceUrl.value_or(address));
    }

    std::string address;
};

class NetWorkManagerTest : public HostTest {
protected:
    NetWorkManagerTest() {
        GameApp::Config = Spawn<GameAppConfigManager>();
        // Each setting's value is its own key without the "server." prefix, so an address in a
        // result tells which key was read.
        for (const std::string name :
             {"debug.gameUrl", "preRelease.gameUrl", "release.gameUrl", "release.mailUrl", "release.chatHost"}) {
            Host::Settings::Set("server." + name, name);
        }
        net->networkSwitchConfig = std::make_shared<GameNetWorkSwitchConfig>();
        net->networkSwitchConfig->CurSererInfoCN = {"local", "game",   "socket",  "mail",
                                                    "im",    "record", "account", "battle"};
    }

    Host::Ref<NetWorkManager> net = GameApp::NetWork = Spawn<NetWorkManager>();
};

TEST_F(NetWorkManagerTest, AddressesFollowTheServerKind) {
    EXPECT_THROW(static_cast<void>(net->MailHttpUrl()), Core::OutOfRangeError);
    Host::Settings::Set("build.ServerType", "2");
    EXPECT_EQ(net->Url() + ' ' + net->ImHttpUrl() + ' ' + net->MailHttpUrl(), "debug.gameUrl im release.mailUrl");
    net->m_netWorkUsingType = NetWorkUsingType::PreRelease;
    EXPECT_EQ(net->Url() + ' ' + net->SocketHost(), "preRelease.gameUrl release.chatHost");
    // No battle address was set for this server kind, so the error has to name the full key that
    // was looked up.
    EXPECT_THAT(FailureOf([&] { return net->BattleServerUrl(); }), testing::HasSubstr("server.preRelease.battleUrl"));
}

TEST_F(NetWorkManagerTest, RequestsOutliveTheRemovalOfTheirTransport) {
    ExpectError("m_networkManager == null");
    const auto message = std::make_shared<google::protobuf::Empty>();
    net->Send(message, {});
    net->SetNetworkManager(std::make_shared<Transport>());
    // A null message must leave no "sent to" line, which is why two lines are expected from three
    // calls.
    net->Send(nullptr, {});
    net->Send(message, {});
    net->SendToBattleServer(message, {});
    net->SetNetworkManager(nullptr);
    RunFrames(2);
    EXPECT_THAT(Logged("sent to"), testing::ElementsAre("sent to debug.gameUrl", "sent to battle"));
}

TEST_F(NetWorkManagerTest, TheLimiterSlidesAndRaisesItsAlarmOnTheMainThread) {
    Core::DateTime now = Core::DateTime::UnixEpoch();
    ProtocolRateLimiter limiter(1s, 2, Core::TypeOf<ServerInfo>(), [&] { return now; });
    std::vector<std::string> alarms;
    net->onAlarm = [&](const std::string& event, const Core::Value::Map& properties) {
        alarms.push_back(event + ' ' + properties.At("MessageType").ToString());
        if (alarms.size() == 1) limiter.Record();
    };
    EXPECT_TRUE(limiter.Record() && limiter.Record());
    // At exactly 1 s the first two records still fill the window, so the third is refused.
    now = now + 1s;
    std::thread([&] { EXPECT_FALSE(limiter.Record()); }).join();
    EXPECT_TRUE(alarms.empty());
    RunFrame();
    EXPECT_EQ(alarms, std::vector<std::string>(2, "ProtocolRequestTimesLimit Framework.ServerInfo"));
    // One step later both old records have expired. The two refused attempts must not have been
    // counted, or these calls would fail as well.
    now = now + Core::TimeSpan(1);
    EXPECT_TRUE(limiter.Record() && limiter.Record());
}

}  // namespace
