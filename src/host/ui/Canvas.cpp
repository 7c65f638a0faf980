#include "host/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include <glm/ext/vector_double2.hpp>
#include <glm/gtc/quaternion.hpp>

#include "host/display/Screen.h"
#include "host/ui/Canvases.h"
#include "host/ui/Selectable.h"

namespace Host {

VELKO_DESCRIBE(Canvas, Component) {
    VELKO_FIELDS(renderMode, worldCamera, planeDistance, sortingLayer, sortingOrder, overrideSorting,
                 additionalChannels);
}
VELKO_DESCRIBE(CanvasScaler, Component) { VELKO_FIELDS(referenceResolution, screenMatchMode, matchWidthOrHeight); }
VELKO_DESCRIBE(GraphicRaycaster, Component) {}
VELKO_DESCRIBE(CanvasGroup, Component) {
    VELKO_FIELDS(alpha);
    type.Field("interactable", &CanvasGroup::m_interactable);
    VELKO_FIELDS(blocksRaycasts);
}

Ref<Canvas> Canvas::RootCanvas() {
    // By role, as each frame asks this of every canvas.
    Canvas* root = this;
    for (Ref<SceneObject> object = Owner()->Parent(); object; object = object->Parent()) {
        const auto components = object->Components();
        const auto above = std::ranges::find(components, Role::Canvas, &Component::GetRole);
        if (above != components.end()) root = static_cast<Canvas*>(above->get());
    }
    return root;
}

Ref<Camera> Canvas::DrawingCamera() {
    const Canvas& root = *RootCanvas();
    return root.renderMode == RenderMode::ScreenSpaceCamera ? root.worldCamera.Get() : nullptr;
}

void Canvas::Fit() {
    if (RootCanvas() != this) return;
    const Ref<Camera> camera = DrawingCamera();
    const Vector2 pixels = camera ? camera->PixelSize() : Screen::Size();
    const auto components = Owner()->Components();
    const auto scaler = std::ranges::find(components, Role::CanvasScaler, &Component::GetRole);
    const double scale =
        scaler != components.end() && (*scaler)->Enabled() ? static_cast<CanvasScaler&>(**scaler).ScaleFor(pixels) : 1;
    const auto scaleFactor = static_cast<float>(scale);
    if (std::exchange(m_scaleFactor, scaleFactor) != scaleFactor) Canvases::Rescaled();

    const Ref<RectLayout> layout = RectLayout::Of(Owner());
    RectLayout& rect = layout ? *layout : *Owner()->AddComponent<RectLayout>();
    if (!m_ownPose) {
        m_ownPose = {rect.AnchorMin(),        rect.AnchorMax(),   rect.Pivot(),   rect.SizeDelta(),
                     rect.AnchoredPosition(), rect.localRotation, rect.localScale};
    }
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({0, 0});
    rect.SetPivot({0.5F, 0.5F});
    rect.SetSizeDelta(glm::dvec2(pixels) / scale);
    if (camera) {
        const Transform& eye = *camera->GetTransform();
        rect.SetPosition(eye.Position() + eye.Rotation() * Vector3(0, 0, planeDistance));
        rect.SetRotation(eye.Rotation());
        rect.localScale = Vector3(camera->ViewHeightAt(planeDistance) / rect.SizeDelta().y);
    } else {
        rect.SetPosition({pixels / 2.0F, 0});
        rect.SetRotation({1, 0, 0, 0});
        rect.localScale = Vector3(m_scaleFactor);
    }
    const Vector3 outer = rect.Parent() ? rect.Parent()->WorldScale() : Vector3(1);
    if (outer.x * outer.y * outer.z != 0) rect.localScale /= outer;
}

void Canvas::OnEnable() {
    Owner()->GetOrAddComponent<RectLayout>();
    Canvases::Add(this);
    Fit();
}

void Canvas::OnDisable() { Canvases::Remove(this); }

void Canvas::OnParentChanged() {
    if (!m_ownPose || RootCanvas() == this) return;
    const Pose own = *std::exchange(m_ownPose, std::nullopt);
    RectLayout& rect = *Owner()->GetOrAddComponent<RectLayout>();
    rect.SetAnchorMin(own.anchorMin);
    rect.SetAnchorMax(own.anchorMax);
    rect.SetPivot(own.pivot);
    rect.SetSizeDelta(own.sizeDelta);
    rect.SetAnchoredPosition(own.anchoredPosition);
    rect.localRotation = own.rotation;
    rect.localScale = own.scale;
}

double CanvasScaler::ScaleFor(Vector2 screenSize) const {
    const glm::dvec2 ratio = glm::dvec2(glm::max(screenSize, 1.0F)) / glm::dvec2(glm::max(referenceResolution, 1.0F));
    if (screenMatchMode == ScreenMatchMode::Expand) return std::min(ratio.x, ratio.y);
    const double match = std::clamp(matchWidthOrHeight, 0.0F, 1.0F);
    return std::pow(ratio.x, 1 - match) * std::pow(ratio.y, match);
}

void CanvasScaler::OnEnable() {
    if (const Ref<Canvas> canvas = Owner()->GetComponent<Canvas>()) canvas->Fit();
}

void CanvasGroup::SetInteractable(bool interactable) {
    if (std::exchange(m_interactable, interactable) != interactable && IsRunning()) RefreshControls();
}

void CanvasGroup::RefreshControls() const {
    for (const Ref<Selectable>& control : Owner()->GetComponentsInChildren<Selectable>()) control->Refresh();
}

}  // namespace Host
