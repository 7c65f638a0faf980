/*
 * Sends the chat client's queries and changes over HTTPS and hands the typed answers to the game's
 * callbacks. Each call waits in a routine until there is a user and a token, and only then builds
 * its address and body from the options. Blacklist answers change the local set only if the same
 * user is still signed in. Group history is filtered by that set and may go on to earlier pages to
 * fill the gaps, with one shared Paging object carrying its progress from request to request.
 */
#include <algorithm>
#include <limits>
#include <map>

#include "core/text/Text.h"
#include "host/net/Url.h"
#include "sdk/im/ImHttpManager.h"
#include "sdk/im/LlcImpl.h"
#include "sdk/tool/Http/PathObject.h"

namespace VelkoSDK::Llc {
namespace {

using Velko::Http::Credible;
using Item = ImHttpGroupMessageHistoryItem;

// The message for paging that ends without another usable page, which includes a failed page and a
// change of user.
constexpr const char* NoMoreMessages = "No more messages";
constexpr int32_t LargestChatListPage = 50;

/// This one answer names its code differently.
auto Credible(const std::shared_ptr<ImHttpGetGroupMaxSeqResp>& answer, int32_t transportCode) {
    // An answer counts if the transport succeeded or if it reports an error of its own. With
    // transport code 500, an ErrorCode of 0 gives null, while an ErrorCode of 7 lets the answer
    // through.
    return answer && (transportCode == 0 || answer->ErrorCode != 0) ? answer : nullptr;
}

template <class T>
ILlc::HttpCallback<T> PassedTo(ILlc::HttpCallback<T> callback) {
    // Allows the game to pass no callback, and turns an answer that is not credible into null. The
    // message and code go through unchanged, so the callback can still tell why.
    return [callback](const std::shared_ptr<T>& answer, const std::string& message, int32_t code) {
        if (callback) callback(Credible(answer, code), message, code);
    };
}

template <class T, class Body>
void Post(std::string url, Body body, ILlc::HttpCallback<T> callback) {
    ImHttpManager::Instance()->StartPost<T>(std::move(url), Core::Value::Box(std::move(body)),
                                            PassedTo(std::move(callback)));
}

template <class T>
void Get(std::string url, ILlc::HttpCallback<T> callback) {
    ImHttpManager::Instance()->StartGetResponse<T>(std::move(url), {}, PassedTo(std::move(callback)));
}

/// Posts a change, of whose answer only the code matters.
void PostChange(std::string url, Core::Value body, const ILlc::ResultCallback& callback) {
    const auto judge = [callback](const std::shared_ptr<ImHttpResp>& answer, const std::string&,
                                  int32_t transportCode) {
        // No answer at all gives the local failure code. One that is not credible gives way to the
        // transport code, so that a code of 0 left in it is not mistaken for success.
        const int32_t code = !answer ? LlcLocalFailure : Credible(answer, transportCode) ? answer->code : transportCode;
        if (callback) callback(code == 0, code);
    };
    ImHttpManager::Instance()->StartPost<ImHttpResp>(std::move(url), std::move(body), judge);
}

// A user id of ".." becomes "%2E%2E" and stays a single segment.
std::string AsPathSegment(const std::string& text) {
    // These two need no escaping in a query, but in a path they would lead elsewhere.
    return text == "." || text == ".." ? Core::Replace(text, ".", "%2E") : Host::Url::Escape(text);
}

// Sequence numbers 9, 4 and 7 give 4; an empty list gives 0.
int64_t SmallestSeq(const std::vector<Item>& items) {
    return items.empty() ? 0 : std::ranges::min_element(items, {}, &Item::msgSeq)->msgSeq;
}

/// Items of one number keep their order.
void SortBySeq(std::vector<Item>& items) {
    // A multimap keeps items with equal numbers and adds each after those already there. Numbers
    // 5, 3, 5 come out as 3, 5, 5 with the two fives in their old order.
    std::multimap<int64_t, Item> sorted;
    for (Item& item : std::exchange(items, {})) sorted.emplace(item.msgSeq, item);
    for (auto& [seq, item] : sorted) items.push_back(std::move(item));
}

}  // namespace

// The action reads m_options only when the wait is over, so a call made before the sign-in is sent
// for the user who then signs in.
void LlcImpl::WhenAuthenticated(Core::Action action) { m_runner->RunCoroutine(WithCredentials(std::move(action))); }

// With base B, area "user", user u1 and path "/translate" the result is "B/user/u1/translate". The
// path brings its own leading slash and is not escaped; the user id is.
std::string LlcImpl::ApiUrl(std::string_view path, std::string_view area) const {
    return Core::Format("{0}/{1}/{2}{3}", m_options.HttpRequestUrl, area, AsPathSegment(m_options.UserId), path);
}

// Queries

void LlcImpl::GetPrivateMessageHistory(const std::string& userId, int64_t startSeq, int64_t count,
                                       HistoryCallback callback) {
    WhenAuthenticated([=, this] {
        // The answer is handed on as it comes, without the blacklist filter that group history
        // goes through.
        Post(ApiUrl("/private/messages/history"),
             ImHttpPrivateMessageHistoryReq{m_options.UserId, userId, startSeq, count}, callback);
    });
}

void LlcImpl::GetUnreadCount(const std::string& groupId, int64_t startSeq,
                             HttpCallback<ImHttpGetGroupMaxSeqResp> callback) {
    WhenAuthenticated(
        [=, this] { Post(ApiUrl("/groupRedPoints/count"), ImHttpGetGroupMaxSeqReq{groupId, startSeq}, callback); });
}

void LlcImpl::TranslateMessage(const std::string& groupId, int64_t messageSeq, const std::string& content,
                               std::optional<std::string> sourceLanguage, const std::string& targetLanguage,
                               HttpCallback<ImHttpTranslateResp> callback) {
    WhenAuthenticated([=, this] {
        Post(ApiUrl("/translate"), ImHttpTranslateReq{messageSeq, groupId, content, sourceLanguage, targetLanguage},
             callback);
    });
}

void LlcImpl::TranslatePrivateMessage(const std::string& targetUserId, int64_t messageSeq, const std::string& content,
                                      std::optional<std::string> sourceLanguage, const std::string& targetLanguage,
                                      HttpCallback<ImHttpTranslateResp> callback) {
    WhenAuthenticated([=, this] {
        Post(ApiUrl("/private/translate"),
             ImHttpPrivateTranslateReq{messageSeq, m_options.UserId, targetUserId, content, sourceLanguage,
                                       targetLanguage},
             callback);
    });
}

void LlcImpl::GetPrivateChatList(const std::string& lastEvaluatedKey, int32_t count,
                                 HttpCallback<ImHttpPrivateChatListResp> callback) {
    WhenAuthenticated([=, this] {
        Velko::Http::PathObject url(ApiUrl("/privateList"));
        url.AddKeyword("lastEvaluatedKey", lastEvaluatedKey);
        // A count outside 1 to 50 is left out and not clamped, so 0 and 51 both leave the page
        // size to the server.
        if (count >= 1 && count <= LargestChatListPage) url.AddKeyword("limit", std::to_string(count));
        Get(url.GetRequestUrl(), callback);
    });
}

// The blacklist and reports

void LlcImpl::AddToBlacklist(const std::string& userId, ResultCallback callback) {
    ModifyBlacklist<ImHttpAddBlacklistReq>("/blacklist/add", userId, std::move(callback),
                                           [=, this] { _blacklist.insert(userId); });
}

void LlcImpl::RemoveFromBlacklist(const std::string& userId, ResultCallback callback) {
    ModifyBlacklist<ImHttpRemoveBlacklistReq>("/blacklist/remove", userId, std::move(callback),
                                              [=, this] { _blacklist.erase(userId); });
}

template <class Body>
void LlcImpl::ModifyBlacklist(const char* path, const std::string& userId, ResultCallback callback,
                              Core::Action apply) {
    WhenAuthenticated([=, this] {
        // The owner is noted when the request is made. If the user changes before the answer, the
        // callback still gets the result, but the set, which is now another user's, is left alone.
        const auto onAnswer = [=, this, owner = m_userGeneration](bool success, int32_t code) {
            // Applied before the callback, so the game's code already meets the changed blacklist.
            if (success && owner == m_userGeneration) apply();
            if (callback) callback(success, code);
        };
        PostChange(ApiUrl(path), Core::Value::Box(Body{{m_options.UserId, {userId}}}), Core::Bind(this, onAnswer));
    });
}

void LlcImpl::GetBlacklist(HttpCallback<ImHttpGetBlacklistResp> callback) {
    WhenAuthenticated([=, this] {
        const auto onAnswer = [=, this, owner = m_userGeneration](const std::shared_ptr<ImHttpGetBlacklistResp>& answer,
                                                                  const std::string& message, int32_t code) {
            // The local set is replaced only by a successful answer for the same user; otherwise
            // it stays as it was.
            if (answer && answer->code == 0 && owner == m_userGeneration) {
                _blacklist.clear();
                // A successful answer without data counts as an empty list and so empties the
                // local set.
                const ImHttpBlacklistData data = answer->data.value_or(ImHttpBlacklistData());
                for (const ImHttpBlacklistItem& item : data.blackList) _blacklist.insert(item.userId);
                // Removed as in OnLogin, since an empty id would match messages that name no
                // sender.
                _blacklist.erase("");
            }
            if (callback) callback(answer, message, code);
        };
        Get<ImHttpGetBlacklistResp>(ApiUrl("/blacklist"), Core::Bind(this, onAnswer));
    });
}

void LlcImpl::ReportMessage(const std::string& groupId, int64_t messageSeq, const std::string& messageSender,
                            const std::string& messageContent, ResultCallback callback) {
    WhenAuthenticated([=, this] {
        const ImHttpReportMessageReq body{m_options.UserId, groupId, messageSeq, messageSender, messageContent};
        // This address lies under the "message" area, not the default one.
        PostChange(ApiUrl("/report", "message"), Core::Value::Box(body), callback);
    });
}

// Group history

/// A history request that goes on to earlier pages, to make up for what the blacklist has removed.
struct LlcImpl::Paging {
    // Delivers whatever has been gathered, which is null if the first page brought no answer. The
    // default code of 0 makes an early end of paging a success.
    void Finish(const std::string& message, int32_t code = 0) const {
        if (callback) callback(gathered, message, code);
    }

    std::string url;
    // Used again for each page, with only the starting number changed.
    ImHttpGroupMessageHistoryReq request;
    HistoryCallback callback;
    // Goes down with each earlier page requested; at 0 no other is asked for.
    uint32_t pagesLeft;
    // The user for whom paging began; paging stops when it no longer matches.
    uint64_t userGeneration;
    History gathered;  ///< Has its data and list from the moment that paging begins.
};

void LlcImpl::GetMessageHistory(const std::string& groupId, int64_t startSeq, int64_t count, HistoryCallback callback,
                                int32_t requestCount) {
    WhenAuthenticated([=, this] {
        // Shared, because each answer handler needs it after this action has returned. The cast
        // turns a negative requestCount into a very large one, -1 into 4294967295, so that paging
        // then ends only by its other conditions.
        const auto paging = std::make_shared<Paging>(Paging{.url = ApiUrl("/groups/messages/history"),
                                                            .request = {groupId, startSeq, count},
                                                            .callback = callback,
                                                            .pagesLeft = static_cast<uint32_t>(requestCount),
                                                            .userGeneration = m_userGeneration});
        const auto onFirstPage = [this, paging](const History& page, const std::string& message, int32_t code) {
            // The first answer itself becomes the collection: it is filtered in place, and later
            // pages are added to its list.
            paging->gathered = page;
            // Earlier pages are wanted only to replace removed messages, so an untouched first
            // page goes to the callback as it is, with its own message and code.
            if (!page || !FilterHistory(*page) || paging->pagesLeft < 2) return paging->Finish(message, code);
            RequestEarlierPage(paging);
        };
        Post<ImHttpGroupMessageHistoryResp>(paging->url, paging->request, Core::Bind(this, onFirstPage));
    });
}

/// Tells whether it removed a message.
bool LlcImpl::FilterHistory(ImHttpGroupMessageHistoryResp& answer) const {
    // Without a blacklist the answer stays exactly as the server sent it, endSeq included.
    if (_blacklist.empty() || !answer.data || !answer.data->msgList) return false;
    std::vector<Item>& items = *answer.data->msgList;
    // Taken before the removal, because the next page must start below the oldest message
    // received, even if that one is about to be removed.
    answer.data->endSeq = SmallestSeq(items);
    if (std::erase_if(items, [this](const Item& item) { return _blacklist.contains(item.msgSender); }) == 0)
        return false;
    // Resets only the base part, code included; the data and its filtered list stay.
    static_cast<ImHttpResp&>(answer) = {};
    return true;
}

void LlcImpl::RequestEarlierPage(const std::shared_ptr<Paging>& paging) {
    // Data is certain to be there: paging goes on only after FilterHistory has removed something
    // from it.
    const int64_t endSeq = paging->gathered->data->endSeq;
    // At the smallest possible number, the subtraction below would overflow.
    if (paging->userGeneration != m_userGeneration || endSeq == std::numeric_limits<int64_t>::min()) {
        return paging->Finish(NoMoreMessages);
    }
    --paging->pagesLeft;
    // If the oldest message received so far was number 10, the next page starts at 9.
    paging->request.reqMsgSeq = endSeq - 1;
    const auto onPage = [this, paging](const History& page, const std::string& message, int32_t) {
        OnEarlierPage(paging, page, message);
    };
    Post<ImHttpGroupMessageHistoryResp>(paging->url, paging->request, Core::Bind(this, onPage));
}

void LlcImpl::OnEarlierPage(const std::shared_ptr<Paging>& paging, const History& page, const std::string& message) {
    // A failed or empty-handed page does not spoil the earlier ones: what has been gathered is
    // still delivered, with code 0.
    if (!page || page->code != 0 || !page->data || !page->data->msgList) return paging->Finish(NoMoreMessages);
    ImHttpGroupMessageHistoryRespData& gathered = *paging->gathered->data;
    const std::vector<Item>& earlier = *page->data->msgList;
    // Each page must reach further back than the last, or paging could ask for the same messages
    // again. With endSeq at 10, a page whose smallest number is 10 or more ends it.
    if (earlier.empty() || SmallestSeq(earlier) >= gathered.endSeq) return paging->Finish(NoMoreMessages);

    // Must precede the filter, which shrinks the list that earlier refers to and could take the
    // oldest message out of it.
    gathered.endSeq = SmallestSeq(earlier);
    FilterHistory(*page);
    std::vector<Item>& items = *gathered.msgList;
    // If either side is empty there is nothing to merge, and the items keep the order the server
    // gave them.
    const bool bothHaveItems = !items.empty() && !earlier.empty();
    items.insert(items.end(), earlier.begin(), earlier.end());
    if (bothHaveItems) SortBySeq(items);

    // Paging ends once enough messages are there. Nothing is trimmed: with 20 wanted and 18
    // gathered, a page of 5 gives 23.
    if (std::ssize(items) >= paging->request.reqMsgNumber || paging->pagesLeft == 0) return paging->Finish(message);
    RequestEarlierPage(paging);
}

}  // namespace VelkoSDK::Llc
