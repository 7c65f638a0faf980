#pragma once

#include <vector>

#include "Framework/Runtime/Logic/Tweening/SequencePool.h"
#include "host/scene/Transform.h"

namespace Framework::Logic::Component {

/// Pops objects in one after another, on unscaled time: each grows from half its size, past its size and back.
/// Disabling it stops the pop-in where it is, without the finish callback.
class PopAnimationSequence : public Host::Component {
    VELKO_CLASS(PopAnimationSequence);

public:
    struct Data {
        [[nodiscard]] bool IsValid() const { return static_cast<bool>(transform); }

        Host::Ref<Host::Transform> transform;
        float playTime = 0.15F;
        float delayTime = 0;  ///< After this one, before the next.
    };

    /// Adds to the list that is played next, which starts afresh from `m_list` whenever the component is enabled.
    void AddData(Data data) { m_currentList.push_back(data); }
    void SetFinish(Core::Action onFinish) { m_onFinish = std::move(onFinish); }

    /// Hides every listed object at once, by scaling it to nothing, and begins.
    void Play();

    float StartDelayTime = 0;
    std::vector<Data> m_list;
    bool AutoPlay = false;

private:
    void OnEnable() override;
    void OnDisable() override { m_seqPool.Clear(); }

    std::vector<Data> m_currentList;
    Core::Action m_onFinish;
    Tweening::SequencePool m_seqPool;
};

VELKO_RECORD(PopAnimationSequence::Data, transform, playTime, delayTime)

}  // namespace Framework::Logic::Component
