#include "host/tween/Sequence.h"

#include <algorithm>

#include <glm/common.hpp>

#include "core/Console.h"
#include "core/Singleton.h"
#include "host/loop/FrameLoop.h"
#include "host/loop/Time.h"
#include "host/system/Application.h"

namespace Host {
namespace {

float Eased(Ease ease, float progress) {
    if (ease == Ease::Linear) return progress;
    constexpr float overshoot = 1.70158F;
    const float rest = progress - 1;
    return 1 + rest * rest * ((overshoot + 1) * rest + overshoot);
}

}  // namespace

/// The sequences that play, in the order they were made.
class Tweens : public Core::Singleton<Tweens> {
public:
    Tweens() {
        FrameLoop::Append<Phase::Routines, Tweens>(Core::Bind(this, &Tweens::Advance));
        Application::AtShutdown([this] { std::exchange(playing, {}); });
    }

    std::vector<std::shared_ptr<Sequence>> playing;

private:
    void Advance() {
        for (size_t i = 0, count = playing.size(); i < count; ++i) {
            Sequence& sequence = *playing[i];
            sequence.Advance(sequence.m_unscaled ? Time::UnscaledDeltaTime() : Time::DeltaTime());
        }
        std::erase_if(playing, [](const auto& sequence) { return !sequence->IsActive(); });
    }
};

std::shared_ptr<Sequence> Sequence::Create() { return Tweens::Instance().playing.emplace_back(new Sequence); }

Sequence& Sequence::AppendInterval(float seconds) { return Append({.seconds = seconds}); }

Sequence& Sequence::AppendCallback(Core::Action callback) {
    return Append({.begin = [callback] { return callback(), Apply(); }});
}

Sequence& Sequence::AppendScale(Ref<Transform> target, Vector3 to, float seconds, Ease ease) {
    return Append({seconds, ease, target, [target, to] {
                       return [target, to, from = target->localScale](float k) {
                           target->localScale = glm::mix(from, to, k);
                       };
                   }});
}

Sequence& Sequence::AppendLocalRotationBy(Ref<Transform> target, Vector3 degrees, float seconds, Ease ease) {
    return Append({seconds, ease, target, [target, degrees] {
                       return [target, degrees, from = target->LocalEulerAngles()](float k) {
                           target->SetLocalEulerAngles(from + degrees * k);
                       };
                   }});
}

Sequence& Sequence::UseUnscaledTime() {
    m_unscaled = true;
    return *this;
}

Sequence& Sequence::LoopForever() {
    m_endless = true;
    return *this;
}

Sequence& Sequence::Append(Step step) {
    step.seconds = std::max(0.0F, step.seconds);
    m_steps.push_back(std::move(step));
    return *this;
}

void Sequence::Advance(float deltaTime) {
    m_time += deltaTime;
    for (float atLastRestart = -1; m_active;) {
        if (m_current < m_steps.size()) {
            if (!Play(Step(m_steps[m_current]))) return;
            ++m_current;
            continue;
        }
        if (!m_endless) return Kill();
        m_current = 0;
        if (std::exchange(atLastRestart, m_time) == m_time) return;  // A round that takes no time would never end.
    }
}

bool Sequence::Play(const Step& step) {
    const bool targetIsGone = step.target.InstanceId() != 0 && !step.target;
    if (targetIsGone && m_endless) Kill();
    const bool ended = m_time >= step.seconds;
    Core::Guarded([&] {
        if (targetIsGone) return;
        if (!std::exchange(m_begun, true) && step.begin) m_apply = step.begin();
        if (m_apply) m_apply(ended ? 1 : Eased(step.ease, m_time / step.seconds));
    });
    if (!ended) return false;
    m_time -= step.seconds;
    m_begun = false;
    m_apply = nullptr;
    return true;
}

}  // namespace Host
