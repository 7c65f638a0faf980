/*
 * Reduces each report to a call name, a list of arguments and a map of parameters, and passes them
 * to `Record`, the one place that writes. `Record` adds the time and appends a line to the file.
 * Being virtual, it lets a subclass take in the reports without overriding each method.
 * `SetLogging`, `SetCallbacks` and `DeviceId` leave no line.
 */
#include "host/services/AttributionLog.h"

#include "core/Console.h"
#include "core/DateTime.h"
#include "core/RepeatedFailure.h"
#include "core/reflection/Json.h"
#include "host/system/Application.h"
#include "host/system/SystemInfo.h"

namespace Host {

Core::Path AttributionLog::FilePath() { return Application::PersistentDataPath() / "attribution.jsonl"; }

std::string AttributionLog::DeviceId() const { return SystemInfo::DeviceUniqueIdentifier(); }

void AttributionLog::PreInitialize(const std::string& /*appKey*/) { Record("pre_initialize", {}, {}); }

void AttributionLog::Initialize(const Launch& launch) {
    Record("initialize", {launch.channel, launch.oaid}, launch.startupParameters);
}

void AttributionLog::ReportRegistration(const std::string& account, const Parameters& parameters) {
    Record("registration", {account}, parameters);
}

void AttributionLog::ReportLogin(const std::string& account, const std::string& serverId,
                                 const Parameters& parameters) {
    // Arguments carry no names in the file, so their order is what tells them apart: account "a"
    // on server "s1" gives ["a","s1"].
    Record("login", {account, serverId}, parameters);
}

void AttributionLog::ReportPayment(const std::string& orderId, const std::string& paymentType,
                                   const std::string& currency, float amount, const Parameters& parameters) {
    Record("payment", {orderId, paymentType, currency, amount}, parameters);
}

void AttributionLog::ReportEvent(const std::string& name, const Parameters& parameters) {
    Record("event", {name}, parameters);
}

void AttributionLog::ReportDuration(int64_t duration, const Parameters& parameters) {
    Record("duration", {duration}, parameters);
}

void AttributionLog::Record(std::string_view call, const Core::Value::List& arguments, const Parameters& parameters) {
    static auto& recording = *new Core::RepeatedFailure("Writing attribution.jsonl");  // There is one file.
    recording.Guarded([&] {
        const Core::Value::Map line{{"call", call},
                                    {"time", Core::DateTime::UtcNow().ToString()},
                                    {"arguments", arguments},
                                    {"parameters", parameters}};
        // Opened anew for each call, so no file is held open between reports. The line break goes
        // out with the JSON in one append.
        Core::File(FilePath(), Core::File::Mode::Append).Append(Core::AsBytes(Core::Json::Write(line) + '\n'));
    });
}

}  // namespace Host
