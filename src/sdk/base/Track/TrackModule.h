#pragma once

#include <memory>
#include <string>
#include <vector>

#include "sdk/base/Module/IModule.h"
#include "sdk/base/Track/TrackEvent.h"

namespace VelkoBase::Runtime {

/// Collects the general and the bound-data records, in the order they come and without limit, until it is cleared.
/// Main thread only.
class TrackModule : public Velko::Base::IModule, public std::enable_shared_from_this<TrackModule> {
    VELKO_CLASS(TrackModule);

public:
    using Records = std::vector<std::shared_ptr<TrackEvent>>;

    void Create(const Core::Value& moduleParameter) override;
    void Destroy() override;

    void Track(std::shared_ptr<TrackEvent> record);
    void Clear() { _TrackEvents.clear(); }

    [[nodiscard]] Records GetAllTrackEvents() const { return _TrackEvents; }
    [[nodiscard]] Records GetTypeTrackEvents(const std::vector<std::string>& types) const;

private:
    void OnTrackEvent(const std::string& key, const Core::Value& data);

    Records _TrackEvents;
};

}  // namespace VelkoBase::Runtime
