#include "Framework/Runtime/Basic/EventSystem/EventPool.h"

namespace Framework {

void BaseEventArgs::Release() {
    const auto pool = _pool.lock();
    if (!pool || _idle) return;
    Clear();
    pool->Push(shared_from_this());
}

void EventPool::Push(std::shared_ptr<BaseEventArgs> t) {
    if (t && !std::exchange(t->_idle, true)) _cacheList.push_back(std::move(t));
}

std::shared_ptr<BaseEventArgs> EventPool::Pop() {
    if (_cacheList.empty()) return nullptr;
    auto top = std::move(_cacheList.back());
    _cacheList.pop_back();
    top->_idle = false;
    return top;
}

}  // namespace Framework
