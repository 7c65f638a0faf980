#include "sdk/base/Track/TrackModule.h"

#include "sdk/tool/Event/VelkoEventDispatch.h"

namespace VelkoBase::Runtime {
namespace {

using Velko::CustomEvent::VelkoEventDispatch;

std::vector<std::string> CollectedKeys() { return {TrackEvent::EVENT_TRACK, TrackEvent::EVENT_USER_DATA}; }

}  // namespace

VELKO_DESCRIBE(TrackModule, Velko::Base::IModule) {}

void TrackModule::Create(const Core::Value& /*moduleParameter*/) {
    Clear();
    VelkoEventDispatch::Register(CollectedKeys(), Core::Bind(this, &TrackModule::OnTrackEvent));
}

void TrackModule::Destroy() {
    Clear();
    VelkoEventDispatch::UnRegister(CollectedKeys(), Core::Bind(this, &TrackModule::OnTrackEvent));
}

void TrackModule::Track(std::shared_ptr<TrackEvent> record) {
    if (record) _TrackEvents.push_back(std::move(record));
}

TrackModule::Records TrackModule::GetTypeTrackEvents(const std::vector<std::string>& types) const {
    Records found;
    for (const auto& record : _TrackEvents) {
        if (record->Type && std::ranges::find(types, *record->Type) != types.end()) found.push_back(record);
    }
    return found;
}

void TrackModule::OnTrackEvent(const std::string& /*key*/, const Core::Value& data) {
    Track(data.AsShared<TrackEvent>());
}

}  // namespace VelkoBase::Runtime
