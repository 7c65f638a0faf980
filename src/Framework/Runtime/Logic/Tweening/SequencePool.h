#pragma once

#include <memory>
#include <vector>

#include "host/tween/Sequence.h"

namespace Framework::Logic::Tweening {

/// The sequences that one owner started, so that it can kill them together. It reuses none.
class SequencePool {
public:
    /// A new, empty sequence.
    std::shared_ptr<Host::Sequence> Get() { return mList.emplace_back(Host::Sequence::Create()); }
    void Add(std::shared_ptr<Host::Sequence> sequence) { mList.push_back(std::move(sequence)); }

    /// Kills them all without completing them.
    void Clear() {
        for (const auto& sequence : std::exchange(mList, {})) {
            if (sequence) sequence->Kill();
        }
    }

private:
    std::vector<std::shared_ptr<Host::Sequence>> mList;
};

}  // namespace Framework::Logic::Tweening
