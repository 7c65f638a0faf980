#pragma once

#include <memory>

#include "host/scene/Component.h"
#include "sdk/im/CoroutineRunner.h"
#include "sdk/im/ILlc.h"

namespace VelkoSDK::Llc {

class LlcImpl;

/// Holds the chat client across scene changes, and pumps it in every frame. One that wakes replaces the one before.
class LlcMgr : public Host::Component, public CoroutineRunner {
    VELKO_CLASS(LlcMgr);

public:
    /// The client. Its manager is made on first use, and again after it has been destroyed.
    [[nodiscard]] static std::shared_ptr<ILlc> Instance();

    LlcCoroutine RunCoroutine(Host::Routine routine) override { return {StartRoutine(std::move(routine))}; }
    void KillCoroutine(const LlcCoroutine& coroutine) override;
    void KillCoroutines() override { StopAllRoutines(); }

private:
    void OnWake() override;
    void OnFrame() override;

    std::shared_ptr<LlcImpl> m_client;
};

namespace Extensions {

struct VelkoSdkManager {
    [[nodiscard]] static std::shared_ptr<ILlc> GetLlc() { return LlcMgr::Instance(); }
};

}  // namespace Extensions
}  // namespace VelkoSDK::Llc
