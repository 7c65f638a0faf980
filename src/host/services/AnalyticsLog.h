/*
 * Declares the file-backed analytics service and the state that shapes its lines: super
 * properties, running timers, the two ids and the automatic events. Most setters only change this
 * state, which shows in the lines written afterwards.
 */
#pragma once

#include "core/io/File.h"
#include "host/services/Analytics.h"

namespace Host {

/// The desktop's analytics. It sends nothing, and appends each call to a file as one line of JSON with the members
/// "type", "event", "time", "distinct_id", "account_id" and "properties".
class AnalyticsLog final : public IAnalytics {
public:
    /// "analytics.jsonl" in the app's persistent folder.
    [[nodiscard]] static Core::Path FilePath();

    void Track(const std::string& eventName, const Properties& properties) override;
    void TrackFirst(const std::string& eventName, const std::string& checkId, const Properties& properties) override;
    void TimeEvent(const std::string& eventName) override;
    void EnableAutoTrack(int32_t kinds) override;

    void SetSuperProperties(const Properties& properties) override;
    void UnsetSuperProperty(const std::string& name) override { m_superProperties.Remove(name); }
    void ClearSuperProperties() override { m_superProperties.Clear(); }
    void SetDynamicSuperProperties(Core::Delegate<Properties()> provider) override { m_dynamic = std::move(provider); }

    // The user calls go straight to Append with an empty event name, so they carry no super
    // properties and use up no timer.
    void UserSet(const Properties& properties) override { Append("user_set", {}, properties); }
    void UserSetOnce(const Properties& properties) override { Append("user_set_once", {}, properties); }
    void UserAdd(const Properties& properties) override { Append("user_add", {}, properties); }
    void UserDelete() override { Append("user_delete", {}, {}); }

    // Writes no line itself; the account id appears in later lines until Logout empties it.
    void Login(const std::string& accountId) override { m_accountId = accountId; }
    void Logout() override { m_accountId.clear(); }
    void SetDistinctId(const std::string& distinctId) override { m_distinctId = distinctId; }
    [[nodiscard]] std::string DistinctId() const override { return m_distinctId; }
    [[nodiscard]] std::string DeviceId() const override;

    void OnForeground(bool inFront) override;

private:
    // Not const, because it removes the timer of the event it is called for.
    [[nodiscard]] Properties WithCommon(const std::string& eventName, const Properties& own);
    void Append(std::string_view type, const std::string& eventName, const Properties& properties) const;

    Properties m_superProperties;
    // May be empty, in which case no dynamic properties are added.
    Core::Delegate<Properties()> m_dynamic;
    // The Time::RealTime() reading at which each event's timer began.
    Core::OrderedMap<std::string, float> m_timedSince;
    std::string m_accountId;
    std::string m_distinctId;
    int32_t m_autoTrack = 0;
    // Starts as false, so the first OnForeground(true) counts as a change.
    bool m_inFront = false;
};

}  // namespace Host
