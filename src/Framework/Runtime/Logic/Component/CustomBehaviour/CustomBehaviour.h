#pragma once

#include "Framework/Runtime/Basic/RunTimeManager/RunTimeManager.h"
#include "host/ui/RectLayout.h"

namespace Framework::Logic::Component {

/// A component whose owner, and not the host, calls `Init`, `OnUpdate` and `DeInit`.
class CustomBehaviour : public Host::Component {
    VELKO_CLASS(CustomBehaviour);

public:
    void Init() { OnInit(); }
    void DeInit() { OnDeInit(); }
    virtual void OnUpdate(float /*deltaTime*/, float /*unscaledDeltaTime*/) {}

    /// Empty when its object has a plain transform.
    [[nodiscard]] Host::Ref<Host::RectLayout> rectTransform() const { return Host::RectLayout::Of(Owner()); }
    void SetActive(bool active) { Owner()->SetActive(active); }
    [[nodiscard]] int32_t GetObjectInstanceID() const { return Owner().InstanceId(); }

    RunTimeIDConnecterData m_idData;  ///< For the game's own use.

protected:
    virtual void OnInit() = 0;
    virtual void OnDeInit() = 0;
};

}  // namespace Framework::Logic::Component
