#include "app/RevarUvAnimation.h"

#include "Log/Runtime/VLog.h"
#include "host/loop/Time.h"
#include "host/rendering/Renderer.h"

namespace {

using Setter = void (Host::MaterialProperties::*)(std::string_view, Host::Vector2);

void SetOnMainTextures(const Host::SceneObject& object, Setter set, Host::Vector2 value) {
    const auto renderer = object.GetComponent<Host::Renderer>();
    if (!renderer) return;
    for (const auto& material : renderer->OwnMaterials()) {
        if (material) (*material.*set)(Host::Material::MainTextureProperty, value);
    }
}

}  // namespace

VELKO_DESCRIBE(RevarUvAnimation, Host::Component) {
    VELKO_FIELDS(fTilingX, fTilingY, fStartOffsetX, fStartOffsetY, fScrollSpeedX, fScrollSpeedY, fDurationTime);
    VELKO_FIELDS(scrollCurve);
}

void RevarUvAnimation::SetIsEnable(bool enable) {
    _isEnable = enable;
    if (enable) SetEnabled(true);
}

void RevarUvAnimation::UpdateFrame() {
    if (fDurationTime < 0) return VLog::Log("'fDurationTime' is wrong!");
    const float step =
        fDurationTime > 0 ? scrollCurve.Evaluate(Host::Time::Scaled() / fDurationTime) : Host::Time::DeltaTime();
    offsetX += fScrollSpeedX * step;
    offsetY += fScrollSpeedY * step;
    SetOnMainTextures(*Owner(), &Host::Material::SetTextureOffset, {fStartOffsetX + offsetX, fStartOffsetY + offsetY});
}

void RevarUvAnimation::OnWake() { SetOnMainTextures(*Owner(), &Host::Material::SetTextureScale, {fTilingX, fTilingY}); }

void RevarUvAnimation::OnFrame() { _isEnable ? UpdateFrame() : SetEnabled(false); }
