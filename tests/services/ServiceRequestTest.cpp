/*
 * Drives the mail and chat clients against a local server and compares what the server receives
 * with what the callbacks report. The fixture configures both clients, Serve sets the answer, and
 * Said runs frames until the callback has written its text. The clients are shared instances that
 * keep lists between requests, so the order of calls within a test matters.
 */
#include "core/reflection/Json.h"
#include "core/text/Text.h"
#include "sdk/im/ImHttpManager.h"
#include "sdk/im/LlcMgr.h"
#include "sdk/mail/MailManager.h"
#include "sdk/mail/VelkoMailEventDispatch.h"
#include "sdk/mail/VelkoMailInitializer.h"
#include "sdk/tool/VelkoSDKManager.h"

#include "support/NetworkTest.h"

namespace {

using namespace VelkoSDK::Llc;
using namespace Velko::Mail;
using Core::Value;
using testing::ElementsAre;
using testing::HasSubstr;
using Mail = MailManager;

class ServiceRequestTest : public NetworkTest {
protected:
    /// Takes any of the clients' callbacks.
    struct Sink {
        // Callbacks with a plain success flag leave just the code, such as "503". The overload
        // below adds the result as JSON, such as "503 null".
        void operator()(bool, int32_t code) const { *said = std::to_string(code); }
        void operator()(const auto& result, const std::string&, int32_t code) const {
            *said = Core::Format("{0} {1}", code, Core::Json::Serialize(result));
        }

        std::optional<std::string>* said;
    };

    // The mail configuration has to be packaged before StartInit, and the user is set after it.
    // Chat is initialised and then shut down again, yet the tests expect its address, user and
    // token to remain usable for requests. The slash in "a/b" shows where an ID is escaped: it
    // becomes a%2Fb in a path but stays as it is in JSON.
    ServiceRequestTest() {
        AllowError("VelkoMail]");
        AllowError("VelkoIm]");
        Package("default/VelkoMailConfig.json", R"({"netVersion":"4","url":")" + secureServer.Url() + "\"}");
        Velko::VelkoSDKManager::RegisterInitializer(std::make_shared<VelkoMailInitializer>());
        Velko::VelkoSDKManager::StartInit();
        VelkoMailEventDispatch::Send("velkoSDK_SetUserId", "7");
        chat->Init({.HttpRequestUrl = secureServer.Url("/im"), .UserId = "a/b", .Token = "t"});
        chat->Deinit();
    }

    void Serve(std::string body, int status = 200) {
        secureServer.Answer("*", {.status = status, .body = std::move(body)});
    }

    /// The next callback's code and result.
    std::string Said() {
        // Taking the text out leaves the optional empty, so the next call waits for a new callback
        // instead of returning the old answer.
        RunUntil([&] { return said.has_value(); });
        return *std::exchange(said, {});
    }

    std::shared_ptr<ILlc> chat = LlcMgr::Instance();
    Host::Ref<Mail> mail = Mail::Instance();
    std::optional<std::string> said;
    const Sink done{&said};
};

TEST_F(ServiceRequestTest, EachOperationAsTheServerSeesIt) {
    // This one answer serves the operations up to the redeem code, and later ones depend on what
    // earlier ones stored. Announcement "n" is marked alone, so marking all sends just "o". The
    // null video is skipped and the others go out as B, A. The share ID "s" has to be fetched
    // before it can be shared. The redeem step then switches the answer to an empty object, which
    // the chat operations also receive.
    Serve(R"({"data":{"announcements":[{"announcementId":"n"},{"announcementId":"o"}],"shareImg":{"shareId":"s"},
                      "videos":[{"videoId":"A"},null,{"videoId":"B"}]}})");
    // "@" stands for the user and the client data, and "~" for the chat user's folder.
    const std::vector<std::pair<Core::Action, std::string>> operations{
        {[&] { Mail::GetMailList(done); }, "POST /api/v1/mails/list {@}"},
        {[&] { Mail::GetMailReward({"m"}, done); }, R"(POST /api/v1/mails/reward/receive {@,"mailIds":["m"]})"},
        {[&] { Mail::MarkMailAsRead("m", 2, done); }, R"(PATCH /api/v1/mails/read {@,"mailId":"m","mailScope":2})"},
        {[&] { Mail::DeleteMails({"m"}, done); }, R"(DELETE /api/v1/mails {@,"mails":["m"]})"},
        {[&] { Mail::GetAnnouncements(done); }, "POST /api/v1/announcements/list {@}"},
        {[&] { Mail::MarkAnnouncementAsRead("n", done); },
         R"(POST /api/v1/announcements/read {@,"announcementId":"n"})"},
        {[&] { mail->MarkAllAnnouncementAsRead(done); },
         R"(POST /api/v1/announcements/batch/read {@,"announcementIds":["o"]})"},
        {[&] { Mail::GetConfig(done); }, R"(POST /api/v1/config {"userId":"",CLIENT})"},
        {[&] { Mail::GetABTestConfig(done); }, "POST /api/v1/abtest/experiments {@}"},
        {[&] { mail->VideoRewardListRequest(done); }, "POST /api/v1/videos/list {@}"},
        {[&] { mail->MarkAllVideoAsRead(done); }, R"(POST /api/v1/videos/batch/read {@,"videoIds":["B","A"]})"},
        {[&] { mail->GetShareInfoRequest(done); }, "POST /api/v1/shares/list {@}"},
        {[&] { mail->ShareRequest(done); }, R"(POST /api/v1/shares/share {@,"shareId":"s"})"},
        {[&] { Serve("{}"), mail->RedeemCodeRequest("X", done); },
         R"(POST /api/v1/giftcode/redeem {@,"giftCode":"X"})"},
        {[&] { chat->GetMessageHistory("g", 9, 5, done); },
         R"(POST ~/groups/messages/history {"groupId":"g","reqMsgSeq":9,"reqMsgNumber":5})"},
        {[&] { chat->GetPrivateMessageHistory("2", 9, 5, done); },
         R"(POST ~/private/messages/history {"userId":"a/b","targetId":"2","reqMsgSeq":9,"reqMsgNumber":5})"},
        {[&] { chat->GetUnreadCount("g", 9, done); }, R"(POST ~/groupRedPoints/count {"groupId":"g","lastSeqId":9})"},
        {[&] { chat->TranslateMessage("g", 9, "hi", {}, "de", done); },
         R"(POST ~/translate {"msgSeq":9,"groupId":"g","originalMsg":"hi","targetLanguage":"de"})"},
        {[&] { chat->TranslatePrivateMessage("2", 9, "hi", "en", "de", done); },
         R"(POST ~/private/translate {"msgSeq":9,"userId":"a/b","targetUserId":"2","originalMsg":"hi",)"
         R"("sourceLanguage":"en","targetLanguage":"de"})"},
        {[&] { chat->GetPrivateChatList("k&", 50, done); }, "GET ~/privateList?lastEvaluatedKey=k%26&limit=50 "},
        {[&] { chat->GetPrivateChatList("", 51, done); }, "GET ~/privateList "},
        {[&] { chat->AddToBlacklist("2", done); }, R"(POST ~/blacklist/add {"ownerId":"a/b","userIds":["2"]})"},
        {[&] { chat->RemoveFromBlacklist("2", done); }, R"(POST ~/blacklist/remove {"ownerId":"a/b","userIds":["2"]})"},
        {[&] { chat->GetBlacklist(done); }, "GET ~/blacklist "},
        {[&] { chat->ReportMessage("g", 9, "2", "x", done); },
         R"(POST /im/message/a%2Fb/report {"reporterId":"a/b","groupId":"g","msgSeq":9,"msgSender":"2",)"
         R"("msgContent":"x"})"}};

    const std::string client = "\"clientData\":" + Core::Json::Write(Mail::GetReqClientData());
    // The version comes from netVersion in the packaged configuration. The device ID is not fixed
    // by the test, so the whole text is taken from the client and reused in the expectations.
    EXPECT_THAT(client, testing::StartsWith(R"("clientData":{"protocolVersion":"4","deviceId":")"));
    for (auto [operation, expected] : operations) {
        SCOPED_TRACE(expected);
        operation();
        // Codes are written without leading zeros, so a first character of 0 means that the code
        // is 0.
        EXPECT_EQ(Said().front(), '0');
        const Backend::Request seen = secureServer.Requests().back();
        // "@" has to be replaced before CLIENT, because its replacement contains that word. So
        // {@,"mailId":"m"} first becomes {"userId":"7",CLIENT,"mailId":"m"}. The client data goes
        // in last, so its own characters are not taken for placeholders. A GET expectation ends in
        // a space because its body is empty.
        expected = Core::Replace(Core::Replace(expected, "~", "/im/user/a%2Fb"), "@", R"("userId":"7",CLIENT)");
        EXPECT_EQ(seen.method + ' ' + seen.target + ' ' + seen.body, Core::Replace(expected, "CLIENT", client));

        // Mail paths begin with /api and chat paths with /im. Mail must carry the SDK version and
        // no authorization, and chat the reverse; value_or treats a missing header as an empty
        // one.
        const bool isMail = seen.path.starts_with("/api");
        EXPECT_EQ(seen.Header("SDKVersion").value_or(""), isMail ? "2.0" : "");
        EXPECT_EQ(seen.Header("Authorization").value_or(""), isMail ? "" : "Bearer t");
        EXPECT_EQ(seen.Header("Content-Type"), "application/json");
        EXPECT_TRUE(seen.Header("ClientData") && seen.Header("SendTime"));
    }
    EXPECT_TRUE(mail->IsShared());
    EXPECT_EQ(mail->GetNewVideoCount() + mail->GetNewAnnouncementCount(), 0);
}

TEST_F(ServiceRequestTest, TheFirstRequestAfterAnAccountSwitchIsTheNewUsers) {
    Serve("{}");
    // The client has to ask this handler for the settings before it builds the request. Otherwise
    // the list would still go to the old address for user 7.
    Mail::UpdateSettingDataEvent.Add([&] {
        return std::make_shared<MailSetting>(
            MailSetting{.serverUrl = secureServer.Url("/new"), .userId = "8", .appLanguage = "zh cn"});
    });
    // With this switch on, the list's parameters travel in the query instead of the body, so the
    // space in "zh cn" has to arrive as %20.
    Mail::allReadUseGet = true;
    Mail::GetMailList(done);
    Said();
    EXPECT_THAT(secureServer.Requests().back().target,
                testing::StartsWith("/new/api/v1/mails/list?userId=8&protocolVersion=4&appLanguage=zh%20cn&"));
}

TEST_F(ServiceRequestTest, AFailedExchangeIsNeverASuccess) {
    Serve(R"({"code":3,"data":{"mails":[null,{"mailId":"m"}],"announcements":[{}],"videos":[{}]}})");
    Mail::GetMailList(done);
    // The answer's own code 3 reaches the callback together with the mails. The list starts with
    // an object, so the null entry before it was dropped.
    EXPECT_THAT(Said(), testing::StartsWith("3 [{"));
    Mail::GetAnnouncements(done);
    Said();
    // The announcement counts as new although its answer carried code 3. The check after the loop
    // needs this count to start above 0.
    EXPECT_EQ(mail->GetNewAnnouncementCount(), 1);

    // Without a code in the body, the HTTP status is reported: 503. With one, the body's code
    // wins: 12. In both cases the mail result is null, even where the body holds an empty list.
    for (const auto& [body, code] : {std::pair(R"({"data":{"mails":[]}})", "503"), {R"({"code":12})", "12"}}) {
        Serve(body, 503);
        for (const Core::Action& operation :
             std::vector<Core::Action>{[&] { Mail::GetMailList(done); }, [&] { Mail::MarkMailAsRead("m", 1, done); },
                                       [&] { Mail::GetAnnouncements(done); }}) {
            operation();
            EXPECT_EQ(Said(), std::string(code) + " null");
        }
        chat->AddToBlacklist("2", done);
        EXPECT_EQ(Said(), code);
    }
    // The mail cached from the first answer must still be there and unread, since both attempts to
    // mark it failed. The failed announcement requests, in contrast, bring the count back to 0.
    EXPECT_FALSE(Mail::GetMailDataFromCache("m")->isRead());
    EXPECT_EQ(mail->GetNewAnnouncementCount(), 0);

    Serve(R"({"data":{"mails":null,"rewards":[null,{"code":0},{"data":{"customRewards":"x"}}]}})");
    Mail::GetMailList(done);
    EXPECT_EQ(Said(), "0 null");
    // The rewards carry no mail ID, so they are matched to the request by position. The null
    // belongs to "other", and code 0 marks "m" as claimed. The third has no mail left to match, so
    // its mail is null, and its missing code is reported as -1.
    Mail::GetMailReward({"other", "m"}, done);
    EXPECT_THAT(Said(),
                testing::AllOf(HasSubstr(R"("claimed":true)"), HasSubstr(R"({"code":-1,"mail":null,"rewards":"x"}])")));
}

TEST_F(ServiceRequestTest, ARequestThatItsGateRefusesIsNeverSent) {
    // The handler answers the signal at once with a refusal. The redeem request then has to call
    // back with code 4 and a null result, without reaching the server.
    Velko::CustomEvent::VelkoEventDispatch::SetSignal("velkoSignal_MetaGameActionClear",
                                                      [](const auto& complete) { complete(false); });
    mail->RedeemCodeRequest("X", done);
    EXPECT_EQ(Said(), "4 null");
    EXPECT_THAT(secureServer.Requests(), testing::IsEmpty());

    Serve("{}");
    // The refusing handler is still installed here, yet a post made directly through ImHttpManager
    // goes through and reports code 0.
    ImHttpManager::Instance()->StartPost_Wait<ImHttpResp>(secureServer.Url("/"), {}, done);
    EXPECT_EQ(Said().front(), '0');
}

using MailBeforeInitTest = NetworkTest;

TEST_F(MailBeforeInitTest, ARequestFailsSayingThatInitIsMissing) {
    // A mail's list reads, a reward's claim waits at the gate, and a delete neither: each must still call back.
    ExpectError("call MailManager::Init");
    std::vector<std::string> said;
    const auto keep = [&](const auto&, const std::string& message, int32_t code) {
        said.push_back(Core::Format("{0} {1}", code, message));
    };
    Mail::GetMailList(keep);
    Mail::GetMailReward({"m"}, keep);
    Mail::DeleteMails({"m"}, keep);
    // The three callbacks may come in any order, so the test waits for the count and then holds
    // each line to the same rule.
    RunUntil([&] { return said.size() == 3; });
    for (const std::string& line : said) {
        EXPECT_THAT(line, testing::AllOf(testing::StartsWith("4 "), HasSubstr("call MailManager::Init")));
    }
}

TEST_F(MailBeforeInitTest, AServerAddressThatEndsInASlashIsWarnedOf) {
    // A warning does not fail the fixture as an error line would, so the test has to look for it.
    // ElementsAre also demands that it is the sole warning.
    Mail::Init({.serverUrl = "https://mail.test/"});
    EXPECT_THAT(Logged(Core::LogKind::Warning),
                ElementsAre(HasSubstr(R"(The mail server's address "https://mail.test/" ends in "/", so that )")));
}

TEST_F(ServiceRequestTest, HistoryMakesUpForBlacklistedSendersFromEarlierPages) {
    Serve("{}");
    chat->AddToBlacklist("bad", done);
    Said();
    // Pages of two, in which only 9, 4 and 1 are good. Below 1 the server starts again at the top.
    secureServer.Route("*", [](const Backend::Request& request) {
        const auto wanted = Core::Json::Parse(request.body)["reqMsgSeq"].To<int>();
        // The first request asks for 0 and gets messages 9 and 10. Asking for 8 gives 7 and 8, and
        // so on down to 1 and 2.
        const int last = wanted > 0 ? wanted : 10;
        Value::List items;
        for (const int seq : {last - 1, last}) {
            items.emplace_back(
                Value::Map{{"msgSeq", seq}, {"msgSender", seq == 9 || seq == 4 || seq == 1 ? "good" : "bad"}});
        }
        return Backend::Response{.body = Core::Json::Write(Value::Map{{"data", Value::Map{{"msgList", items}}}})};
    });
    // The columns are the messages wanted, the request limit and the expected text. One request
    // finds 9 and ends at 9, the lowest number on its page. A limit of 2 stops at 5, still one
    // message short. With -1 the search goes on through 3 and 4, finds 4 and puts it before 9.
    // Five good messages do not exist, so the last case must stop at 1: asking for 0 would bring
    // the newest page again and repeat messages.
    for (const auto& [count, requestCount, expected] : {std::tuple(2, 1, "9 end 9 "),
                                                        {2, 2, "9 end 5 "},
                                                        {2, -1, "4 9 end 3 "},
                                                        {5, -1, "1 4 9 end 1 No more messages"}}) {
        const auto describe = [&](const auto& answer, const std::string& message, int32_t) {
            // The optional must hold a string before text can be appended. Setting it also ends
            // the wait in Said, which cannot look at it before this callback has returned.
            said = "";
            for (const auto& item : *answer->data->msgList) *said += Core::Format("{0} ", item.msgSeq);
            *said += Core::Format("end {0} {1}", answer->data->endSeq, message);
        };
        chat->GetMessageHistory("g", 0, count, describe, requestCount);
        EXPECT_EQ(Said(), expected);
    }
}

}  // namespace
