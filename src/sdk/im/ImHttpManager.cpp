/*
 * Holds `..._Wait` requests at the installed wait function, or lets them go at once without one.
 */
#include "sdk/im/ImHttpManager.h"

template class Velko::Http::HttpManager<VelkoSDK::Llc::ImHttpManager>;

namespace VelkoSDK::Llc {

VELKO_DESCRIBE(ImHttpManager, Velko::Http::HttpManagerBase) {}

void ImHttpManager::WaitAtGate(GateCallback callback) {
    if (_waitFunc) return _waitFunc(std::move(callback));
    callback(true);
}

}  // namespace VelkoSDK::Llc
