#pragma once

#include <memory>
#include <string>

#include "core/Enum.h"

namespace Velko::Ads {

class AdsDriver {
public:
    virtual ~AdsDriver() = default;

    virtual bool isLoaded() = 0;
    virtual bool isBusy() = 0;
    virtual bool isPlaying() = 0;
    virtual bool Show() = 0;
};

/// What happens to an ad. The sender is valid during the call only, and may be null.
class AdsCallback {
public:
    virtual ~AdsCallback() = default;

    virtual void onRequest(AdsDriver* sender, const std::string& networkName) = 0;
    virtual void onLoad(AdsDriver* sender, const std::string& networkName) = 0;
    virtual void onFail(AdsDriver* sender, const std::string& msg) = 0;
    virtual void onOpen(AdsDriver* sender, const std::string& networkName) = 0;
    virtual void onPlayFail(AdsDriver* sender, const std::string& networkName) = 0;
    virtual void onClose(AdsDriver* sender, const std::string& networkName) = 0;
    virtual void onClick(AdsDriver* sender, const std::string& networkName) = 0;
    virtual void onReward(AdsDriver* sender, const std::string& networkName) = 0;
};

using CallbackPtr = std::shared_ptr<AdsCallback>;

/// Keeps its callbacks alive until they are removed.
class CallbackManager {
public:
    virtual ~CallbackManager() = default;

    virtual void AddCallback(CallbackPtr callback) = 0;
    virtual void RemoveCallback(const CallbackPtr& callback) = 0;
};

/// The operations of `AdsCallback`, as values.
enum class AdsEvent : int32_t { onRequest, onLoad, onFail, onOpen, onPlayFail, onClose, onClick, onReward };
VELKO_ENUM(AdsEvent, onRequest, onLoad, onFail, onOpen, onPlayFail, onClose, onClick, onReward)

/// Whether the event belongs to the showing of an ad, and not to its loading.
[[nodiscard]] constexpr bool IsShowTime(AdsEvent event) { return event >= AdsEvent::onOpen; }

/// Keeps the callback alive while it runs. A null one is skipped.
void Deliver(CallbackPtr callback, AdsEvent event, AdsDriver* sender, const std::string& text);

/// A callback that takes all events in one function.
class AdsEventSink : public AdsCallback {
public:
    void onRequest(AdsDriver* sender, const std::string& text) final { OnEvent(AdsEvent::onRequest, sender, text); }
    void onLoad(AdsDriver* sender, const std::string& text) final { OnEvent(AdsEvent::onLoad, sender, text); }
    void onFail(AdsDriver* sender, const std::string& text) final { OnEvent(AdsEvent::onFail, sender, text); }
    void onOpen(AdsDriver* sender, const std::string& text) final { OnEvent(AdsEvent::onOpen, sender, text); }
    void onPlayFail(AdsDriver* sender, const std::string& text) final { OnEvent(AdsEvent::onPlayFail, sender, text); }
    void onClose(AdsDriver* sender, const std::string& text) final { OnEvent(AdsEvent::onClose, sender, text); }
    void onClick(AdsDriver* sender, const std::string& text) final { OnEvent(AdsEvent::onClick, sender, text); }
    void onReward(AdsDriver* sender, const std::string& text) final { OnEvent(AdsEvent::onReward, sender, text); }

protected:
    virtual void OnEvent(AdsEvent event, AdsDriver* sender, const std::string& text) = 0;
};

/// Passes events on for as long as the target lives. This is how a driver listens to the drivers that it owns.
[[nodiscard]] CallbackPtr WeakCallback(std::weak_ptr<AdsCallback> target);

}  // namespace Velko::Ads
