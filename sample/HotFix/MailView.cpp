/*
 * Lists the player's mails, shows the one that is pressed, and claims its rewards. OnCreate asks
 * for the list, and OnList makes a row for each mail and remembers the mail with the row's state
 * text. Nothing reports a change of a mail to the screen: OnUpdate looks at the shared mail
 * objects each frame and sets the states and the claim button from them.
 */
#include "Framework/Runtime/Basic/SoundModule/SoundManager.h"
#include "Profile.h"
#include "View.h"
#include "core/reflection/Json.h"
#include "host/scene/Template.h"
#include "host/ui/RectLayout.h"
#include "sdk/mail/MailManager.h"

namespace HotFix {

using namespace Velko::Mail;

/// Opened with the `Profile`, which gets the gold.
class MailView final : public View {
    VELKO_CLASS(MailView);

    static constexpr float RowStep = 170;

    void OnCreate(const Core::Value& profile) override {
        m_profile = profile.To<std::shared_ptr<Profile>>();
        OnClick("Back", [this] { CloseSelf(); });
        OnClick("Letter/Claim", Core::Bind(this, &MailView::Claim));
        MailManager::GetMailList(Core::Bind(this, &MailView::OnList));
    }

    void OnList(const std::shared_ptr<List<MailData>>& mails, const std::string& message, int32_t code) {
        // A failed request leaves the list empty and puts the message where a letter would be.
        if (code != 0 || !mails) return m_content->SetText(Translate(TextId::Failed, message));
        for (const auto& mail : *mails) {
            // m_row serves as the pattern, and its copies become its siblings.
            const auto row = Host::Instantiate(m_row, m_row->Parent());
            row->name = mail->mailId;
            row->SetActive(true);
            row->Find("Title")->GetComponent<Host::Text>()->SetText(mail->mailTitle);
            row->GetComponent<CustomButton>()->m_onClick = [this, mail] { Read(mail); };
            const auto rect = Host::RectLayout::Of(row);
            // The rows made so far give the offset: with two before it, a row lies 340 lower than
            // the pattern.
            rect->SetAnchoredPosition(rect->AnchoredPosition() -
                                      Host::Vector2(0, RowStep * static_cast<float>(m_rows.size())));
            m_rows.emplace_back(mail, row->Find("State")->GetComponent<Host::Text>());
        }
    }

    /// The mails are those of the client's cache, which marks them as the server answers.
    void OnUpdate(float /*deltaTime*/, float /*unscaledDeltaTime*/) override {
        for (const auto& [mail, state] : m_rows) {
            // Claimed outranks read, so a claimed mail is not shown as merely read.
            state->SetText(mail->claimed ? Translate(TextId::Claimed) : mail->readed ? "" : Translate(TextId::Unread));
        }
        // Shown only for an open mail with rewards that are still to be had; it disappears once
        // the mail is marked as claimed.
        m_claim->SetActive(m_shown && !m_shown->rewards.empty() && !m_shown->claimed);
    }

    void Read(const std::shared_ptr<MailData>& mail) {
        m_shown = mail;
        m_content->SetText(mail->mailContent);
        // Only an unread mail is reported, so opening it again sends nothing.
        if (!mail->readed) MailManager::MarkMailAsRead(mail->mailId, mail->mailScope, {});
    }

    /// The callback holds the profile and not the screen, so that the gold arrives even if the screen has closed.
    void Claim() const {
        // Needs an open mail: OnUpdate activates m_claim only when there is one.
        MailManager::GetMailReward({m_shown->mailId},
                                   [profile = m_profile](const auto& outcomes, const auto&, int32_t) {
                                       for (const MailRewardObject& outcome : *outcomes) {
                                           // Each mail has its own outcome, and one that failed or
                                           // brings nothing does not stop the others.
                                           if (outcome.code != 0 || !outcome.rewards) continue;
                                           // The rewards arrive as JSON text, of which the gold is
                                           // used: {"gold": 50} adds 50.
                                           profile->gold += Core::Json::Parse(*outcome.rewards)["gold"].To<int64_t>();
                                           profile->Dirty();
                                           GameApp::Sound->PlaySound("Assets/_Resources/Sound/Gold.wav");
                                       }
                                   });
    }

    std::shared_ptr<Profile> m_profile;
    std::shared_ptr<MailData> m_shown;
    std::vector<std::pair<std::shared_ptr<MailData>, Ref<Host::Text>>> m_rows;

    Ref<Host::SceneObject> m_row;
    Ref<Host::SceneObject> m_claim;
    Ref<Host::Text> m_content;
};

VELKO_DESCRIBE(MailView, Framework::BaseViewModule) { VELKO_FIELDS(m_row, m_claim, m_content); }

}  // namespace HotFix
