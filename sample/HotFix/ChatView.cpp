/*
 * A chat screen for one group. While it is open, its listener is subscribed to group messages and
 * the group is joined; closing undoes both. Send only hands the text to the chat client, and lines
 * come from OnMessage, when the server delivers one, or from ReportFailure, when joining or
 * sending fails. Both end in AddLine, which keeps the list short and in place.
 */
#include "View.h"
#include "host/scene/Template.h"
#include "host/ui/InputField.h"
#include "host/ui/RectLayout.h"
#include "sdk/im/LlcMgr.h"

namespace HotFix {

using namespace VelkoSDK::Llc;

/// Hands the chat client's frames to a delegate.
class ChatListener final : public ILlcActionListener {
public:
    void Notify(const LlcResponse& response) override { onFrame(response); }

    Core::Delegate<void(const LlcResponse&)> onFrame;
};

/// One group. A line appears when the server delivers it, the player's own too.
class ChatView final : public View {
    VELKO_CLASS(ChatView);

    static constexpr const char* Group = "world";
    static constexpr float LineStep = 170;
    static constexpr int32_t MostLines = 8;

    void OnCreate(const Core::Value& /*data*/) override {
        OnClick("Back", [this] { CloseSelf(); });
        OnClick("Send", Core::Bind(this, &ChatView::Send));
        // Editing can end without the wish to send, so only the keyboard's Done key counts.
        m_input->onEndEdit.Add([this](const std::string& /*text*/) {
            if (m_input->Keyboard() == Host::KeyboardStatus::Done) Send();
        });
        m_listener->onFrame = Core::Bind(this, &ChatView::OnMessage);
    }

    void OnOpen(const Core::Value& /*data*/) override {
        LlcMgr::Instance()->SubscribeAction(std::vector{LlcNotificationType::GroupMessage}, m_listener);
        // Subscribed before joining, so that no message falls between the two.
        LlcMgr::Instance()->JoinGroup(Group, Core::Bind(this, &ChatView::OnJoined), /*autoJoin=*/true);
    }

    void OnClose() override {
        // Must name the same listener object that OnOpen subscribed.
        LlcMgr::Instance()->UnsubscribeAction(std::vector{LlcNotificationType::GroupMessage}, m_listener);
        LlcMgr::Instance()->QuitGroup(Group, {});
    }

    void OnJoined(bool success, int32_t code) {
        // Typing is possible only once the group has been joined.
        m_input->SetInteractable(success);
        ReportFailure(success, code);
    }

    void Send() {
        if (m_input->GetText().empty()) return;
        LlcMgr::Instance()->SendChat(Group, m_input->GetText(), {}, Core::Bind(this, &ChatView::ReportFailure));
        // Cleared without waiting for the answer; a failure then shows as a line of its own.
        m_input->SetText("");
    }

    void ReportFailure(bool success, int32_t code) {
        if (!success) AddLine("", Translate(TextId::Failed, code));
    }

    void OnMessage(const LlcResponse& frame) {
        // Frames without such a payload are passed over.
        if (const auto line = frame.Payload<LlcImRecvData>()) AddLine('#' + line->msgSender, line->msgContent.chatText);
    }

    void AddLine(const std::string& sender, const std::string& text) const {
        // Makes room for the ninth line by dropping the oldest. It has to go at once, since the
        // sibling indices below must already have moved up.
        if (m_lines->ChildCount() == MostLines) Host::DestroyNow(m_lines->Child(0));
        const auto added = Host::Instantiate(m_line, m_lines);
        added->SetActive(true);
        added->Find("Sender")->GetComponent<Host::Text>()->SetText(sender);
        added->Find("Text")->GetComponent<Host::Text>()->SetText(text);
        // Every line is placed again, as dropping the first shifts the rest: index 0 lies at 0,
        // index 3 at -510.
        for (const auto& line : m_lines->Children()) {
            const auto rect = Host::RectLayout::Of(line);
            rect->SetAnchoredPosition(
                {rect->AnchoredPosition().x, -LineStep * static_cast<float>(line->SiblingIndex())});
        }
    }

    std::shared_ptr<ChatListener> m_listener = std::make_shared<ChatListener>();

    Ref<Host::InputField> m_input;
    Ref<Host::SceneObject> m_line;
    Ref<Host::SceneObject> m_lines;
};

VELKO_DESCRIBE(ChatView, Framework::BaseViewModule) { VELKO_FIELDS(m_input, m_line, m_lines); }

}  // namespace HotFix
