#pragma once

#include <memory>
#include <string>

#include "core/Delegate.h"
#include "core/Enum.h"

namespace Framework {

enum class ATTStatus : int32_t { NotDetermined, Restricted, Denied, Authorized };
VELKO_ENUM(ATTStatus, NotDetermined, Restricted, Denied, Authorized)

/// The platform's request for consent to tracking. This platform asks nobody: it consents at once, with an identifier
/// of all zeros.
class ATTControl {
public:
    using CallbackHandler = Core::Delegate<void(ATTStatus status, const std::string& identifier)>;

    ATTControl() = delete;

    static constexpr bool AuthorizationAvailable = false;
    [[nodiscard]] static bool IsAdvertisingTrackingEnabled() { return true; }
    [[nodiscard]] static ATTStatus GetAuthorizationStatus(bool /*compatible*/) { return ATTStatus::Authorized; }

    static void RequestAdvertisingIdentifier(CallbackHandler callback) {
        RequestAdvertisingIdentifier(false, std::move(callback));
    }
    static void RequestAdvertisingIdentifier(bool compatible, CallbackHandler callback);

    /// The platform's answer, which the waiting callback gets once.
    static void Callback(ATTStatus status, const std::string& identifier);
};

/// Asks for that consent, stores the answer in the preferences, and announces it as "event.ios.idfa.init.callback".
class ATTManager : public std::enable_shared_from_this<ATTManager> {
public:
    void OnInit();

    /// Asks unless an answer is stored, and tells whether it did.
    bool CheckShowIDFA();
    void OnUpdate();

private:
    void OnAnswer(ATTStatus status, const std::string& identifier);

    ATTStatus m_state = ATTStatus::NotDetermined;
    std::string m_id;
    bool m_isFinished = false;  ///< The answer has come.
    bool m_isWait = false;      ///< It has been stored and announced.
};

}  // namespace Framework
