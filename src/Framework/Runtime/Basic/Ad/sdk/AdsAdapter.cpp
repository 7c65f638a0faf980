/*
 * Turns what a placement's drivers throw into a plain false, and bridges the time before those
 * drivers exist. WrappedAdapter joins a CombinedDriver to a CallbackRouter, through which the
 * driver's events reach the callbacks. DummyAdapter records callbacks and configuration until
 * SetAdapter replays them on the real adapter.
 */
#include "Framework/Runtime/Basic/Ad/sdk/AdsAdapter.h"

#include <algorithm>

#include "Framework/Runtime/Basic/Ad/sdk/AdsRequestHelper.h"

namespace Velko::Ads {

WrappedAdapter::WrappedAdapter(std::shared_ptr<CombinedDriver> combined) : driver(std::move(combined)) {
    driver->Init(callbacks);
}

// The question is a pointer to a virtual method, so invoking it runs the override in
// CombinedDriver.
bool WrappedAdapter::Ask(bool (AdsDriver::*question)()) const {
    try {
        return std::invoke(question, *driver);
    } catch (...) {
        VLog::LogException(Core::CurrentFailure());
        return false;
    }
}

bool WrappedAdapter::Show(CallbackPtr enabledCallback, const std::string& source) {
    VLog::Log("WrappedAdapter.Show(callback, ", source, ")");
    if (const auto helper = AdsRequestHelper::Instance()) helper->adSource = source;
    // This comes before the show, so that its first event is already routed. A null callback lifts
    // the restriction that an earlier show has set.
    callbacks->SetExclusiveCallback(std::move(enabledCallback));
    return Ask(&AdsDriver::Show);
}

void WrappedAdapter::UpdateConfig(const std::string& config) {
    Core::Guarded([&] { driver->updateConfig(config); });
}

void WrappedAdapter::AddCallback(CallbackPtr callback) {
    VLog::Log("WrappedAdapter.AddCallback()");
    callbacks->AddCallback(std::move(callback));
}

void WrappedAdapter::RemoveCallback(const CallbackPtr& callback) {
    VLog::Log("WrappedAdapter.RemoveCallback()");
    callbacks->RemoveCallback(callback);
}

void DummyAdapter::SetAdapter(std::shared_ptr<AdsAdapter> real) {
    VLog::Log("DummyAdapter.SetAdapter()");
    // The exchange empties the store, so a second call with the same adapter adds no callback
    // twice. Callbacks go over before the configuration, and so can hear what that sets off.
    for (CallbackPtr& callback : std::exchange(callbacks, {})) real->AddCallback(std::move(callback));
    if (const auto kept = std::exchange(config, std::nullopt)) real->UpdateConfig(*kept);
    adapter = std::move(real);
}

bool DummyAdapter::Show() {
    VLog::Log("DummyAdapter.Show()");
    return adapter && adapter->Show();
}

bool DummyAdapter::Show(CallbackPtr enabledCallback) {
    VLog::Log("DummyAdapter.Show(callback)");
    return adapter && adapter->Show(std::move(enabledCallback));
}

bool DummyAdapter::Show(CallbackPtr enabledCallback, const std::string& source) {
    VLog::Log("DummyAdapter.Show(callback, ", source, ")");
    return adapter && adapter->Show(std::move(enabledCallback), source);
}

void DummyAdapter::UpdateConfig(const std::string& text) {
    if (adapter) return adapter->UpdateConfig(text);
    // A later text replaces an earlier one; only the last is handed over.
    config = text;
}

void DummyAdapter::AddCallback(CallbackPtr callback) {
    VLog::Log("DummyAdapter.AddCallback()");
    if (!adapter) return callbacks.push_back(std::move(callback));
    Core::Guarded([&] { adapter->AddCallback(std::move(callback)); });
}

void DummyAdapter::RemoveCallback(const CallbackPtr& callback) {
    VLog::Log("DummyAdapter.RemoveCallback()");
    if (adapter) return adapter->RemoveCallback(callback);
    // Removes the first match only: a callback that was added twice stays once. An unknown one is
    // ignored.
    if (const auto found = std::ranges::find(callbacks, callback); found != callbacks.end()) callbacks.erase(found);
}

}  // namespace Velko::Ads
