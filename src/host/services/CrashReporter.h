#pragma once

#include <string>

#include "core/OrderedMap.h"
#include "host/scene/Component.h"

// A crash reporter's two objects in the scene. On the desktop they report nothing.
namespace Host {

class CrashReporterClient final : public Component {
    VELKO_CLASS(CrashReporterClient);

public:
    Core::OrderedMap<std::string, std::string> attributes;  ///< These go with every report.
};

class CrashReporterDatabase final : public Component {
    VELKO_CLASS(CrashReporterDatabase);
};

}  // namespace Host
