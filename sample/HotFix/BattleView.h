#pragma once

#include "View.h"

namespace HotFix {

/// Paces the battle module's simulation by game time, and draws what it reports.
class BattleView final : public View {
    VELKO_CLASS(BattleView);

public:
    /// Of the latest tick: "ticks", "checksum", "over" and "fighters". None before the first.
    [[nodiscard]] const Core::Value& Report() const { return m_report; }

private:
    void OnCreate(const Core::Value& data) override;
    void OnUpdate(float deltaTime, float unscaledDeltaTime) override;

    Core::Task<> Begin();
    Core::Value Call(std::string_view method, const Core::Value::List& arguments = {}) const;
    void Draw(const Core::Value& fighter, int32_t index) const;

    Core::Boxed m_battle;
    Core::Value m_report;
    float m_timeOwed = 0;

    Ref<Host::SceneObject> m_arena;
    std::vector<Ref<Host::SceneObject>> m_figures;  ///< The one to copy for each team.
    Ref<Host::Text> m_status;
};

}  // namespace HotFix
