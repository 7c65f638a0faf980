/*
 * Runs the game's own network, chat and mail clients against the backend program, started as a
 * separate process. The program writes a settings file once it is up, and loading that file tells
 * the clients where to connect, so Start has to finish before any address is read. Stop ends the
 * process with a signal and demands a clean exit, which each test therefore checks again on its
 * way out. Answers arrive through callbacks while the test runs frames, so every request is
 * followed by a wait.
 */
#include <csignal>

#include <spawn.h>
#include <sys/wait.h>

#include "Framework/Runtime/Basic/NetWork/NetWorkManager.h"
#include "Framework/Runtime/Basic/SocketNet/SocketNet_VelkoImAdapter.h"
#include "Framework/Runtime/GameApp.h"
#include "core/reflection/Json.h"
#include "core/text/Text.h"
#include "host/system/Settings.h"
#include "sdk/im/LlcMgr.h"
#include "sdk/mail/MailManager.h"

#include "support/NetworkTest.h"

namespace {

using namespace VelkoSDK::Llc;
using Core::Value;
using Velko::Mail::MailManager;

// Keeps the text of the latest chat message. The payload is used without a check, so subscribe
// this to group messages alone.
struct Inbox : ILlcActionListener {
    void Notify(const LlcResponse& response) override { text = response.Payload<LlcImRecvData>()->msgContent.chatText; }

    std::string text;
};

/// The real clients against the real program.
class BackendTest : public NetworkTest {
protected:
    BackendTest() {
        // The file has to be there before the program is started on this folder.
        folder.Write("cdn/file", "0123456789");
        Start();
    }
    ~BackendTest() override { Stop(SIGTERM); }

    void Start() {
        const Core::Path settings = folder / "backend.json";
        // The file's appearance is the sign that the program is up. On a restart the old file
        // would end the wait below at once and load outdated settings.
        remove(settings);
        std::vector<std::string> words{BACKEND_PROGRAM,    "--cdn", folder / "cdn", "--tls", folder / "tls",
                                       "--write-settings", settings};
        std::vector<char*> arguments;
        // The pointers lead into the strings of words, which must not be changed or destroyed
        // before the spawn.
        for (std::string& word : words) arguments.push_back(word.data());
        // posix_spawn finds the end of the argument list by this null pointer.
        arguments.push_back(nullptr);
        ASSERT_EQ(posix_spawn(&process, BACKEND_PROGRAM, nullptr, nullptr, arguments.data(), environ), 0);
        RunUntil([&] { return exists(settings); });
        Host::Settings::Load(settings);
    }

    void Stop(int signal) {
        // Zero means that nothing runs, either because the spawn failed or because Stop was called
        // already. Signalling process 0 would hit the test's own process group.
        if (process == 0) return;
        // Starts at a value that fails the check below, in case waitpid cannot fill it in.
        int status = -1;
        kill(process, signal);
        waitpid(std::exchange(process, 0), &status, 0);
        // Zero means an ordinary exit with code 0. A process killed by the signal would give
        // another status, so the program has to handle SIGINT and SIGTERM itself.
        EXPECT_EQ(status, 0);
    }

    /// Calls an operation that takes only its callback, and gives the code and the result.
    Value Ask(const auto& operation) {
        Value said;
        operation([&](const auto& result, const std::string&, int32_t code) {
            said = Value::Map{{"code", code}, {"result", Core::Mapper::Write(Core::Slot::Of(result))}};
        });
        RunUntil([&] { return !said.IsNone(); });
        return said;
    }

    pid_t process = 0;
};

TEST_F(BackendTest, ServesRangesAndKeepsItsCertificateWhileTheSetIsWhole) {
    const std::string first = folder.Read("tls/server.pem");
    // The first round restarts with all files in place and expects the same certificate; the
    // second removes the key and expects a new one, as a certificate is of no use without its key.
    for (const bool whole : {true, false}) {
        Stop(SIGINT);
        if (!whole) remove(folder / "tls/server.key");
        Start();
        EXPECT_EQ(folder.Read("tls/server.pem") == first, whole);
        // The address is read anew in each round because Start has just loaded the settings of the
        // new process. From offset 7 to the end, the ten bytes leave "789".
        const auto part =
            Fetch({.url = Host::Settings::Get("cdn.release") + "file", .headers = {{"Range", "bytes=7-"}}});
        EXPECT_EQ(Core::AsText(part.body), "789");
    }
}

TEST_F(BackendTest, ATakenPortIsNamedWithHowToChooseAnother) {
    const std::string cdn = Host::Settings::Get("cdn.release");
    const std::string port = cdn.substr(cdn.rfind(':') + 1, cdn.find('/', cdn.rfind(':')) - cdn.rfind(':') - 1);
    // A second program asks for the port that the first one holds. It writes to another settings
    // file, so the first one's stays as it is, and its error output goes to a file that is read
    // below.
    const int status = std::system(Core::Format("cd '{0}' && '{1}' --cdn cdn --tls tls --write-settings again.json "
                                                "--port {2} 2>said",
                                                folder.Path(), BACKEND_PROGRAM, port)
                                       .c_str());
    EXPECT_EQ(WEXITSTATUS(status), 2);
    // The empty last element stands for the text after the final line break, so the program must
    // say all this in exactly one line.
    EXPECT_THAT(Core::Split(folder.Read("said"), '\n'),
                testing::ElementsAre(
                    testing::AllOf(testing::HasSubstr("port " + port + " "),
                                   testing::HasSubstr("Address already in use"), testing::HasSubstr("--port N")),
                    ""));
}

TEST_F(BackendTest, APlayerLogsInAndChats) {
    const auto net = Framework::GameApp::NetWork = Spawn<Framework::NetWork::NetWorkManager>();
    const auto answer =
        Fetch({.url = net->Url() + "/login", .method = "POST", .body = Core::ToBytes(R"({"account":"ann"})")});
    const Value user = Core::Json::Parse(Core::AsText(answer.body))["data"];

    Framework::SocketNet::SocketNet_VelkoImAdapter socket;
    const auto chat = LlcMgr::Instance();
    ASSERT_TRUE(socket.Init());
    socket.SetTokenAfterLogin(user["userId"].To<int64_t>(), user["token"].ToString());
    RunUntil([&] { return socket.Connected(); });
    // The same user and token once more must leave the open connection alone; the check follows
    // without a frame in between.
    socket.SetTokenAfterLogin(user["userId"].To<int64_t>(), user["token"].ToString());
    EXPECT_TRUE(socket.Connected());

    const auto inbox = std::make_shared<Inbox>();
    chat->SubscribeAction({LlcNotificationType::GroupMessage}, inbox);
    chat->JoinGroup("world", {});
    chat->SendChat("world", "hello", {}, {});
    // The sender gets its own message back through the group, so one client is enough to test both
    // directions.
    RunUntil([&] { return inbox->text == "hello"; });
    // Fixes the other arguments, because Ask can pass nothing but a callback.
    const auto history = [&](auto done) { chat->GetMessageHistory("world", 0, 10, done); };
    EXPECT_THAT(Ask(history).ToString(), testing::HasSubstr(R"("chatText":"hello")"));

    AllowError("401");
    // A different token for the same user is taken over, so the next request is refused with 401,
    // which must also be reported as an expired token.
    socket.SetTokenAfterLogin(user["userId"].To<int64_t>(), "forged");
    EXPECT_EQ(Ask(history)["code"], Value(401));
    RunUntil([&] { return !Logged("-> TokenExpired").empty(); });
}

TEST_F(BackendTest, AWelcomingMailIsReadAndPaysOnce) {
    MailManager::Init({.serverUrl = Host::Settings::Get("server.release.mailUrl"), .userId = "1"});
    // A new user starts with three mails, among them the one called "welcome" that is used below.
    EXPECT_EQ(Ask(MailManager::GetMailList)["result"].As<Value::List>().size(), 3U);
    Ask([](auto done) { MailManager::MarkMailAsRead("welcome", 1, done); });
    // The same claim is made twice. The second is answered with an entry for the mail as well, but
    // the 100 gold are paid only the first time.
    for (const char* paid : {R"({"gold":100})", ""}) {
        const Value claim = Ask([](auto done) { MailManager::GetMailReward({"welcome"}, done); });
        EXPECT_EQ(claim["result"].As<Value::List>().at(0)["rewards"].ToString(), paid);
    }
    // Fetches the list again before the cached mail is looked up, after the read mark and both
    // claims have been sent.
    Ask(MailManager::GetMailList);
    EXPECT_TRUE(MailManager::GetMailDataFromCache("welcome")->isRead());
    EXPECT_THAT(Ask(MailManager::GetConfig).ToString(), testing::HasSubstr("ServerTime"));
}

}  // namespace
