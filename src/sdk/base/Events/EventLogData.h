#pragma once

#include <exception>
#include <optional>
#include <string>

#include "core/DateTime.h"

namespace Velko::Events {

/// One dispatch, for a debug view.
class EventLogData {
public:
    /// Date, name and parameters, each followed by a tab, and after a failure its text on a line of its own. It is made
    /// by the first read, and does not change afterwards. An empty `DateFormat` gives ISO 8601.
    [[nodiscard]] const std::string& Log() const;
    [[nodiscard]] const std::string& ToString() const { return Log(); }

    Core::DateTime DateTime;
    std::string EventName;
    std::string Parameters;
    bool Success = false;
    std::exception_ptr Exception;
    std::string DateFormat;

private:
    mutable std::optional<std::string> _log;
};

}  // namespace Velko::Events
