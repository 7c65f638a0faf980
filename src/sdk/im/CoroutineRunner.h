#pragma once

#include "host/loop/Routine.h"

namespace VelkoSDK::Llc {

/// A routine that a runner has started; by default none.
struct LlcCoroutine {
    Host::Routine Handler;
};

/// Runs the routines of a client that is no component itself.
class CoroutineRunner {
public:
    virtual ~CoroutineRunner() = default;

    virtual LlcCoroutine RunCoroutine(Host::Routine routine) = 0;
    virtual void KillCoroutine(const LlcCoroutine& coroutine) = 0;
    virtual void KillCoroutines() = 0;
};

}  // namespace VelkoSDK::Llc
