#pragma once

#include <memory>
#include <vector>

#include "core/Delegate.h"
#include "host/scene/Transform.h"

namespace Host {

enum class Ease : int32_t { Linear, OutBack };

/// Steps that play one after another: gaps, callbacks and tweens. Main thread only.
///
/// A sequence plays from the moment it is made, whether or not it is kept, and moves once in each frame, after the
/// routines. A tween reads its start value when it begins, and time left over at the end of a step carries on into the
/// next. A tween whose target is destroyed only takes its time, and ends an endless sequence. A callback may append,
/// kill and make sequences; what it throws is written to the console.
class Sequence {
public:
    [[nodiscard]] static std::shared_ptr<Sequence> Create();

    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(Core::Action callback);
    Sequence& AppendScale(Ref<Transform> target, Vector3 to, float seconds, Ease ease = Ease::Linear);

    /// Adds `degrees` to the local angles, so that a whole turn is really made.
    Sequence& AppendLocalRotationBy(Ref<Transform> target, Vector3 degrees, float seconds, Ease ease = Ease::Linear);

    /// Moves the `alpha` of a component that has one.
    template <class T>
    Sequence& AppendFade(Ref<T> target, float to, float seconds, Ease ease = Ease::Linear) {
        return Append({seconds, ease, target, [target, to] {
                           return
                               [target, to, from = target->alpha](float k) { target->alpha = from * (1 - k) + to * k; };
                       }});
    }

    /// Follows the host's unscaled time, and so goes on in a pause.
    Sequence& UseUnscaledTime();
    Sequence& LoopForever();

    /// Stops it where it is: no further step or callback runs.
    void Kill() { m_active = false; }

    /// Neither ended nor killed.
    [[nodiscard]] bool IsActive() const { return m_active; }

private:
    friend class Tweens;

    /// Takes the eased progress, from 0 to 1.
    using Apply = Core::Delegate<void(float)>;

    struct Step {
        float seconds = 0;
        Ease ease = Ease::Linear;
        Ref<Component> target;
        Core::Delegate<Apply()> begin;
    };

    Sequence() = default;
    Sequence& Append(Step step);
    void Advance(float deltaTime);

    /// Answers true when the step has come to its end.
    bool Play(const Step& step);

    std::vector<Step> m_steps;
    size_t m_current = 0;
    float m_time = 0;  ///< Within the current step.
    Apply m_apply;
    bool m_begun = false;
    bool m_active = true;
    bool m_unscaled = false;
    bool m_endless = false;
};

}  // namespace Host
