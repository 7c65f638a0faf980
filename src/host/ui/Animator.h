#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/assets/Asset.h"
#include "host/math/AnimationCurve.h"
#include "host/math/Geometry.h"
#include "host/scene/Component.h"

namespace Host {

/// Calls the described method of this name, with the text, on each component of the animator's object that has one.
struct AnimationEvent {
    float time = 0;
    std::string method;
    std::string text;
};
VELKO_RECORD(AnimationEvent, time, method, text)

/// What an object looks like over the time that it spends in a state. A curve without keys drives nothing.
struct AnimatorState {
    VELKO_CLASS(AnimatorState);

    std::string name;      ///< Also that of the trigger which leads here, from any state.
    AnimationCurve scale;  ///< Times the object's own scale.
    AnimationCurve alpha;  ///< Of its group, or else of the first graphic at or below it.
    float blendTime = 0;   ///< For getting here from the look before, in seconds.
    bool loop = false;
    std::vector<AnimationEvent> events;  ///< In order of time. A loop repeats them after its last key or event.
};

/// The states of an animator, of which the first is where it begins.
class AnimatorController final : public Asset {
    VELKO_CLASS(AnimatorController);

public:
    std::vector<AnimatorState> states;
};

enum class AnimatorUpdateMode : int32_t { Normal, UnscaledTime };
VELKO_ENUM(AnimatorUpdateMode, Normal, UnscaledTime)

/// Plays a controller's states on its object. Disabled, it gives the scale back and forgets state and triggers.
class Animator final : public Component {
    VELKO_CLASS(Animator);

public:
    [[nodiscard]] static int32_t StringToHash(std::string_view name);

    /// The next frame takes the triggers that are set, and goes to the state of the last one that has a state.
    void SetTrigger(int32_t hash);
    void ResetTrigger(int32_t hash);
    void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
    void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name)); }

    /// Holds the look that it has, until a trigger leads to a state.
    void StopPlayback() { m_stopped = true; }

    /// Null without a controller that has states.
    [[nodiscard]] const AnimatorState* CurrentState() const;

    std::shared_ptr<AnimatorController> controller;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
    float speed = 1;

private:
    struct Look {
        float scale = 1;
        float alpha = 1;
    };

    void OnFrame() override;
    void OnDisable() override;
    void TakeTriggers();
    void RaiseEvents(const AnimatorState& state, float from, float to);
    void ShowScale(float scale);
    void ShowAlpha(float alpha);

    std::vector<int32_t> m_triggers;
    size_t m_state = 0;
    float m_time = 0;
    bool m_stopped = false;
    Look m_shown;
    Look m_blendFrom;
    std::optional<Vector3> m_ownScale;  ///< Held while the scale shown is another.
};

}  // namespace Host
