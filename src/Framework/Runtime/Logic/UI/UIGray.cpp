/*
 * Swaps the materials of UI graphics to draw them grey and back. `SetUIGray` fetches a material
 * that `MadeOnce` builds and keeps for each component, and hands it to the targets; `Recovery`
 * hands out null, or in `UIGray` the material in `m_defalutMat`. The two classes with target lists
 * search for targets only while the list is empty, so graphics added later need a call of
 * `FindGraphic`.
 */
#include "Framework/Runtime/Logic/UI/UIGray.h"

#include "Log/Runtime/VLog.h"
#include "host/ui/Image.h"

namespace {

using MaterialPtr = std::shared_ptr<Host::Material>;

constexpr std::string_view SaturationShader = "MorvaneII/UI/UISaturation";
constexpr std::string_view GrayShader = "UI/UIGray";

// A failed load leaves `held` empty, so the next call tries, and logs, again.
MaterialPtr MadeOnce(MaterialPtr& held, std::string_view shader) {
    if (!held) held = Host::Material::FromShader(shader);
    if (!held) VLog::Log("null");
    return held;
}

void Give(Host::Ref<Host::Graphic> target, const MaterialPtr& material) {
    if (target) target->SetMaterial(material);
}

}  // namespace

VELKO_DESCRIBE(UIButtonGray, Host::Component) { VELKO_FIELDS(m_targets, m_isGray); }

void UIButtonGray::SetUIGray() {
    m_isGray = true;
    const MaterialPtr gray = GetGrayMat();
    if (!gray) return;
    gray->SetFloat(Host::Material::SaturationProperty, 0);
    SetMaterials(gray);
}

void UIButtonGray::Recovery() {
    m_isGray = false;
    SetMaterials(nullptr);
}

void UIButtonGray::FindGraphic() {
    const auto images = Owner()->GetComponentsInChildren<Host::Image>(Host::Inactive::Include);
    m_targets.assign(images.begin(), images.end());
}

MaterialPtr UIButtonGray::GetGrayMat() { return MadeOnce(m_grayMat, SaturationShader); }

void UIButtonGray::SetMaterials(const MaterialPtr& material) {
    if (m_targets.empty()) FindGraphic();
    // Runs over a copy, so that whatever a new material sets off may change `m_targets` without
    // invalidating the loop.
    for (const auto& target : std::vector(m_targets)) {
        if (target && target->Owner()->tag != "GrayIgnore") target->SetMaterial(material);
    }
}

namespace Framework::Logic::UI {

VELKO_DESCRIBE(UIGray, Host::Component) { VELKO_FIELDS(m_target, m_defalutMat); }
VELKO_DESCRIBE(UIGrays, Host::Component) { VELKO_FIELDS(m_targets, m_isGray); }

void UIGray::SetUIGray() {
    if (const MaterialPtr gray = GetGrayMat()) Give(m_target, gray);
}

void UIGray::Recovery() { Give(m_target, m_defalutMat); }

MaterialPtr UIGray::GetGrayMat() { return MadeOnce(m_grayMat, SaturationShader); }

void UIGrays::SetUIGray() {
    m_isGray = true;
    if (m_targets.empty()) FindGraphic();
    const MaterialPtr gray = GetGrayMat();
    if (!gray) return;
    for (const auto& target : std::vector(m_targets)) Give(target, gray);
}

// Unlike `UIButtonGray`, this does not search for targets: an empty list stays empty.
void UIGrays::Recovery() {
    m_isGray = false;
    for (const auto& target : std::vector(m_targets)) Give(target, nullptr);
}

MaterialPtr UIGrays::GetGrayMat() { return MadeOnce(m_grayMat, GrayShader); }

}  // namespace Framework::Logic::UI
