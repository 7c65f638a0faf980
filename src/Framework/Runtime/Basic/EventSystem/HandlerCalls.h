#pragma once

#include <exception>
#include <memory>
#include <span>

#include "Framework/Runtime/Basic/EventSystem/EventSystemManager.h"
#include "core/Error.h"
#include "core/Macros.h"

namespace Framework::Detail {

/// Logs what a handler has thrown.
void LogHandlerFailure(const std::exception& failure);

/// Calls each handler of a delivery's snapshot in order, skipping its empty slots. One that throws is logged and the
/// rest still run.
inline void CallEach(std::span<const HandlerEvent* const> snapshot, int32_t type,
                     const std::shared_ptr<BaseEventArgs>& eventArgs) {
    // On a line of its own: across two 64-byte lines the loop took half as long again, measured on an AMD EPYC.
    VELKO_LINE_ALIGNED for (const HandlerEvent* handler : snapshot) {
        try {
            if (handler && *handler) handler->InvokeHeld(type, eventArgs);
        } catch (...) {
            LogHandlerFailure(Core::CurrentFailure());
        }
    }
}

}  // namespace Framework::Detail
