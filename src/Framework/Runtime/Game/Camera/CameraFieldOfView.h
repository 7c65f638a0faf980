#pragma once

#include "host/scene/Component.h"

/// On a screen longer than 16:9, widens the view of the first camera at or below its object when it wakes, so that it
/// shows as much across as it would on 16:9.
class CameraFieldOfView final : public Host::Component {
    VELKO_CLASS(CameraFieldOfView);

    void OnWake() override;
};
