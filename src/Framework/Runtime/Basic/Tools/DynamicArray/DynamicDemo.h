#pragma once

#include "host/scene/Component.h"

/// Shows the three containers in use, once, when it starts.
class DynamicDemo : public Host::Component {
    VELKO_CLASS(DynamicDemo);

private:
    void OnStart() override;
};
