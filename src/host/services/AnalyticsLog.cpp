/*
 * Writes analytics calls to a local file, one line each. Track and TrackFirst gather the common
 * properties through WithCommon and then hand the result to Append, which adds the time and the
 * current ids. Automatic events take the same path through Track.
 */
#include "host/services/AnalyticsLog.h"

#include "core/DateTime.h"
#include "core/RepeatedFailure.h"
#include "core/reflection/Json.h"
#include "host/loop/Time.h"
#include "host/system/Application.h"
#include "host/system/SystemInfo.h"

namespace Host {

Core::Path AnalyticsLog::FilePath() { return Application::PersistentDataPath() / "analytics.jsonl"; }

std::string AnalyticsLog::DeviceId() const { return SystemInfo::DeviceUniqueIdentifier(); }

void AnalyticsLog::Track(const std::string& eventName, const Properties& properties) {
    Append("track", eventName, WithCommon(eventName, properties));
}

void AnalyticsLog::TrackFirst(const std::string& eventName, const std::string& checkId, const Properties& properties) {
    Properties all = WithCommon(eventName, properties);
    // Set after the common properties, so it replaces any property of the same name.
    all.Set("first_check_id", checkId.empty() ? DeviceId() : checkId);
    Append("track_first", eventName, all);
}

void AnalyticsLog::TimeEvent(const std::string& eventName) { m_timedSince.Set(eventName, Time::RealTime()); }

void AnalyticsLog::EnableAutoTrack(int32_t kinds) {
    m_autoTrack = kinds;
    // The missing file is what marks a first run. This must come before OnForeground, whose
    // app_start line would create the file.
    if ((kinds & AppInstall) != 0 && !std::filesystem::exists(FilePath())) Track("app_install", {});
    OnForeground(true);
}

void AnalyticsLog::OnForeground(bool inFront) {
    // Only a change counts: a second call with the same value writes nothing.
    if (std::exchange(m_inFront, inFront) == inFront) return;
    if ((m_autoTrack & (inFront ? AppStart : AppEnd)) != 0) Track(inFront ? "app_start" : "app_end", {});
}

void AnalyticsLog::SetSuperProperties(const Properties& properties) {
    for (const auto& [name, value] : properties) m_superProperties.Set(name, value);
}

// Later sources win: super properties, then dynamic ones, then the event's own, then the duration.
// An event timed at 10.0 and tracked at 12.5 gets a duration of 2.5, and the timer is used up, so
// the next one has none. If the provider fails, the event still goes out.
IAnalytics::Properties AnalyticsLog::WithCommon(const std::string& eventName, const Properties& own) {
    Properties all = m_superProperties;
    Core::Guarded([&] {
        for (const auto& [name, value] : m_dynamic ? m_dynamic() : Properties()) all.Set(name, value);
    });
    for (const auto& [name, value] : own) all.Set(name, value);
    if (const float* since = m_timedSince.Find(eventName)) all.Set("duration", Time::RealTime() - *since);
    m_timedSince.Remove(eventName);
    return all;
}

void AnalyticsLog::Append(std::string_view type, const std::string& eventName, const Properties& properties) const {
    // Like the SDK that it stands for, it never fails its caller. There is one file, so one count of its failures.
    static auto& appending = *new Core::RepeatedFailure("Writing analytics.jsonl");
    appending.Guarded([&] {
        const Properties line{{"type", type},
                              {"event", eventName},
                              {"time", Core::DateTime::UtcNow().ToString()},
                              {"distinct_id", m_distinctId},
                              {"account_id", m_accountId},
                              {"properties", properties}};
        // The file is opened anew for each line, and the line and its newline go in one call.
        Core::File(FilePath(), Core::File::Mode::Append).Append(Core::AsBytes(Core::Json::Write(line) + '\n'));
    });
}

}  // namespace Host
