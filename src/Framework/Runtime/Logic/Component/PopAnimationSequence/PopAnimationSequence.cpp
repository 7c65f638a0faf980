/*
 * Turns a working copy of the authored list into one tween sequence, built in full when `Play` is
 * called. Entries added after that call wait for the next one.
 */
#include "Framework/Runtime/Logic/Component/PopAnimationSequence/PopAnimationSequence.h"

namespace Framework::Logic::Component {

VELKO_DESCRIBE(PopAnimationSequence, Host::Component) { VELKO_FIELDS(StartDelayTime, m_list, AutoPlay); }

void PopAnimationSequence::OnEnable() {
    // This discards what `AddData` added before, and with `AutoPlay` set, entries added after
    // enabling miss the automatic run.
    m_currentList = m_list;
    if (AutoPlay) Play();
}

void PopAnimationSequence::Play() {
    if (m_currentList.empty()) return;
    const auto sequence = m_seqPool.Get();
    if (StartDelayTime > 0) sequence->AppendInterval(StartDelayTime);
    for (const Data& entry : m_currentList) {
        if (!entry.IsValid()) continue;
        const Host::Ref<Host::Transform> target = entry.transform;
        target->localScale = Host::Vector3(0);
        sequence->AppendCallback(Core::Bind(target, [target] { target->localScale = Host::Vector3(0.5F); }))
            .AppendScale(target, Host::Vector3(1), entry.playTime, Host::Ease::OutBack)
            .AppendInterval(entry.delayTime)
            .UseUnscaledTime();
    }
    // Runs after the last entry's delay too: two entries of 0.15 s with delays of 0.1 s finish at
    // 0.5 s. An empty list returns earlier and never gets here.
    sequence->AppendCallback(Core::Bind(this, [this] {
        if (m_onFinish) m_onFinish();
    }));
}

}  // namespace Framework::Logic::Component
