/*
 * Shows a battle that another module simulates. The module's type is found by name and its methods
 * are invoked by name, so its headers are not needed here. OnCreate starts Begin, which loads the
 * animation data and creates the battle; until that is done OnUpdate returns at once. From then on
 * OnUpdate turns frame time into fixed ticks, keeps the latest report, and draws each fighter from
 * it.
 */
#include "BattleView.h"

#include "Framework/Runtime/Basic/ResourcesModule/ResourcesManager.h"
#include "FrameworkLockStep/Runtime/Animator/DeterministicAnimation/DeterministicAnimationUtils.h"
#include "core/ScopeExit.h"
#include "core/reflection/Module.h"
#include "host/scene/Template.h"
#include "host/ui/RectLayout.h"

namespace HotFix {

constexpr int32_t Seed = 2024;
constexpr float TickSeconds = 1.0F / 30;
constexpr float UnitsPerStep = 66;
constexpr float SwingSeconds = 0.75F;

VELKO_DESCRIBE(BattleView, Framework::BaseViewModule) { VELKO_FIELDS(m_arena, m_figures, m_status); }

void BattleView::OnCreate(const Core::Value& /*data*/) {
    OnClick("Back", [this] { CloseSelf(); });
    Begin();
}

Core::Task<> BattleView::Begin() {
    using Deterministic::Animation::DeterministicAnimationUtils::GetDataPath;
    const auto handle =
        GameApp::Resources->LoadAssetAsync<Host::TextAsset>(GetDataPath("Assets/_Resources/UI/Battle.template.json"));
    // Releases the asset when the coroutine ends, on the failing path too.
    const Core::ScopeExit release([handle] { Framework::ResourcesManager::Release(handle); });
    const auto animation = co_await handle;
    const Core::Type* battle = Core::Module::FindTypeAnywhere("ZarUriDevaza.Battle");
    // Leaves m_battle empty, so OnUpdate goes on doing nothing.
    if (!animation || !battle) co_return m_status->SetText(Translate(TextId::Failed, "ZarUriDevaza"));
    m_battle = battle->Create();
    Call("Begin", {Seed, animation});
}

Core::Value BattleView::Call(std::string_view method, const Core::Value::List& arguments) const {
    return m_battle.type->GetMethod(method).Invoke(m_battle.Get(), arguments);
}

void BattleView::OnUpdate(float deltaTime, float /*unscaledDeltaTime*/) {
    if (!m_battle.object) return;
    m_timeOwed += deltaTime;
    // A frame of 0.05 s pays for one tick of 1/30 s and carries about 0.017 s over. A battle that
    // is over ticks no more.
    while (m_timeOwed >= TickSeconds && m_report["over"] != true) {
        m_timeOwed -= TickSeconds;
        m_report = Call("Tick");
    }
    if (m_report.IsNone()) return;

    int32_t index = 0;
    for (const Core::Value& fighter : m_report["fighters"].As<Core::Value::List>()) Draw(fighter, index++);
    const TextId status = m_report["over"] == true ? TextId::BattleOver : TextId::Tick;
    m_status->SetText(Translate(status, m_report["ticks"], m_report["checksum"]));
}

void BattleView::Draw(const Core::Value& fighter, int32_t index) const {
    // Copies a figure when an index first appears. This relies on ascending indices and on
    // fighters keeping their place in the report.
    if (index == m_arena->ChildCount()) Host::Instantiate(m_figures.at(fighter["team"].To<size_t>()), m_arena);
    const auto figure = m_arena->Child(index);
    const auto health = fighter["health"].To<float>();
    figure->SetActive(health > 0);
    Host::RectLayout::Of(figure)->SetAnchoredPosition(
        Host::Vector2(fighter["x"].To<float>(), fighter["y"].To<float>()) * UnitsPerStep);
    figure->Find("Health")->GetTransform()->localScale.x = health;
    // A swing is one full turn: 0.25 s of 0.75 s gives -120 degrees.
    figure->Find("Arm")->GetTransform()->SetLocalEulerAngles(
        {0, 0, -360 * fighter["swing"].To<float>() / SwingSeconds});
}

}  // namespace HotFix
