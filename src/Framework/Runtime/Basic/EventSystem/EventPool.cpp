#include "Framework/Runtime/Basic/EventSystem/EventPool.h"

namespace Framework {

void BaseEventArgs::Release() {
    if (Pool() && !_idle) Release(shared_from_this());
}

void BaseEventArgs::Release(std::shared_ptr<BaseEventArgs> args) {
    if (!args->Pool() || args->_idle) return;
    args->Clear();
    if (EventPool* pool = args->Pool()) pool->Push(std::move(args));  // `Clear` may have dropped the pool.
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
