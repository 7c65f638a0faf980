#include "Framework/Runtime/Basic/EventSystem/EventPool.h"

namespace Framework {

void BaseEventArgs::Release() {
    if (Pool() && !_idle) Release(shared_from_this());
}

}  // namespace Framework
