/*
 * Returns event arguments to their pool and reports a pool of the wrong class.
 */
#include "Framework/Runtime/Basic/EventSystem/EventPool.h"

#include "core/Error.h"
#include "core/text/Format.h"

namespace Framework {

void BaseEventArgs::Release() {
    // The pool is checked first because shared_from_this throws for an object that no shared_ptr
    // owns.
    if (Pool() && !_idle) Release(shared_from_this());
}

void EventPoolHelper::RefuseOtherPool(const Core::Type& type) {
    throw Core::InvalidCastError(
        Core::Format("The event pool kept for {0} was made for another class of arguments.", type.FullName()));
}

}  // namespace Framework
