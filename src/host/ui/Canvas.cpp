#include "host/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include <glm/ext/vector_double2.hpp>
#include <glm/gtc/quaternion.hpp>

#include "host/display/Screen.h"
#include "host/ui/Canvases.h"

namespace Host {

VELKO_DESCRIBE(Canvas, Component) {
    VELKO_FIELDS(renderMode, worldCamera, planeDistance, sortingLayer, sortingOrder, overrideSorting,
                 additionalChannels);
}
VELKO_DESCRIBE(CanvasScaler, Component) { VELKO_FIELDS(referenceResolution, screenMatchMode, matchWidthOrHeight); }
VELKO_DESCRIBE(GraphicRaycaster, Component) {}
VELKO_DESCRIBE(CanvasGroup, Component) { VELKO_FIELDS(alpha, interactable, blocksRaycasts); }

Ref<Canvas> Canvas::RootCanvas() {
    const Ref<SceneObject> parent = Owner()->Parent();
    const Ref<Canvas> above = parent ? parent->GetComponentInParent<Canvas>() : nullptr;
    return above ? above->RootCanvas() : this;
}

Ref<Camera> Canvas::DrawingCamera() {
    const Canvas& root = *RootCanvas();
    return root.renderMode == RenderMode::ScreenSpaceCamera ? root.worldCamera.Get() : nullptr;
}

void Canvas::Fit() {
    if (RootCanvas() != this) return;
    const Ref<Camera> camera = DrawingCamera();
    const Vector2 pixels = camera ? camera->PixelSize() : Screen::Size();
    const Ref<CanvasScaler> scaler = Owner()->GetComponent<CanvasScaler>();
    const double scale = scaler && scaler->Enabled() ? scaler->ScaleFor(pixels) : 1;
    m_scaleFactor = static_cast<float>(scale);

    RectLayout& rect = *Owner()->GetOrAddComponent<RectLayout>();
    if (!m_ownPose) {
        m_ownPose = {rect.anchorMin,        rect.anchorMax,     rect.pivot,     rect.sizeDelta,
                     rect.anchoredPosition, rect.localRotation, rect.localScale};
    }
    rect.anchorMin = rect.anchorMax = {0, 0};
    rect.pivot = {0.5F, 0.5F};
    rect.sizeDelta = glm::dvec2(pixels) / scale;
    if (camera) {
        const Transform& eye = *camera->GetTransform();
        rect.SetPosition(eye.Position() + eye.Rotation() * Vector3(0, 0, planeDistance));
        rect.SetRotation(eye.Rotation());
        rect.localScale = Vector3(camera->ViewHeightAt(planeDistance) / rect.sizeDelta.y);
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
    rect.anchorMin = own.anchorMin;
    rect.anchorMax = own.anchorMax;
    rect.pivot = own.pivot;
    rect.sizeDelta = own.sizeDelta;
    rect.anchoredPosition = own.anchoredPosition;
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

}  // namespace Host
