/*
 * Turns one logged dispatch into text, held in a mutable optional so that a const read can fill
 * it.
 */
#include "sdk/base/Events/EventLogData.h"

namespace Velko::Events {

const std::string& EventLogData::Log() const {
    if (_log) return *_log;
    const std::string date = DateFormat.empty() ? DateTime.ToString() : DateTime.ToString(DateFormat);
    _log = Core::Format("{0}\t{1}\t{2}\t{3}", date, EventName, Parameters, Success ? "" : "\n");
    // Rethrowing makes the stored exception the current one, for the catch block to describe.
    try {
        if (!Success && Exception) std::rethrow_exception(Exception);
    } catch (...) {
        *_log += Core::Describe(Core::CurrentFailure());
    }
    return *_log;
}

}  // namespace Velko::Events
