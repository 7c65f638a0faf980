#pragma once

#include <cstdint>
#include <optional>

#include "host/display/Camera.h"
#include "host/ui/RectLayout.h"

namespace Host {

enum class RenderMode : int32_t {
    ScreenSpaceOverlay,  ///< Over everything else. A world unit is a pixel.
    ScreenSpaceCamera,   ///< In front of a camera, and filling its view. Without a camera it is an overlay.
};
VELKO_ENUM(RenderMode, ScreenSpaceOverlay, ScreenSpaceCamera)

/// Flags for the channels of a `Vertex` that a canvas is asked to pass on to shaders.
namespace VertexChannels {
inline constexpr int32_t TexCoord1 = 1;
inline constexpr int32_t TexCoord2 = 2;
inline constexpr int32_t TexCoord3 = 4;
inline constexpr int32_t Normal = 8;
inline constexpr int32_t Tangent = 16;
}  // namespace VertexChannels

/// Shows the graphics below it, parents first and in sibling order. A root canvas has its rectangle fitted to the
/// screen in every frame. A canvas below another only groups, and may sort its graphics apart from the rest; one that
/// is moved there gets back the rectangle that it had before it was fitted.
class Canvas final : public Component {
    VELKO_CLASS(Canvas);

public:
    Canvas() : Component(Role::Canvas) {}

    /// The topmost canvas at or above its object.
    [[nodiscard]] Ref<Canvas> RootCanvas();

    /// The camera that draws it; empty for an overlay.
    [[nodiscard]] Ref<Camera> DrawingCamera();

    /// Pixels for each unit, as of the last fit.
    [[nodiscard]] float ScaleFactor() { return RootCanvas()->m_scaleFactor; }

    /// Fits a root canvas now, without waiting for the frame.
    void Fit();

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera;
    float planeDistance = 100;

    /// Higher layers, and in one layer higher orders, lie in front. Below another canvas they need `overrideSorting`.
    int32_t sortingLayer = 0;
    int32_t sortingOrder = 0;
    bool overrideSorting = false;

    int32_t additionalChannels = 0;  ///< Of `VertexChannels`.

private:
    struct Pose {
        Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
        Quaternion rotation;
        Vector3 scale;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;

    float m_scaleFactor = 1;
    std::optional<Pose> m_ownPose;  ///< Held while it is fitted.
};

enum class ScreenMatchMode : int32_t {
    MatchWidthOrHeight,
    Expand,  ///< The canvas is never smaller than the reference, either way.
};
VELKO_ENUM(ScreenMatchMode, MatchWidthOrHeight, Expand)

/// Scales the root canvas on its object with the size of the screen. Without one, a unit is a pixel.
class CanvasScaler final : public Component {
    VELKO_CLASS(CanvasScaler);

public:
    CanvasScaler() : Component(Role::CanvasScaler) {}

    /// In `double`, so that a screen of exactly the reference's shape gives a canvas of exactly the reference's size.
    [[nodiscard]] double ScaleFor(Vector2 screenSize) const;

    Vector2 referenceResolution{1080, 1920};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0;  ///< 0 matches the width, 1 the height.

private:
    void OnEnable() override;
};

/// Lets pointers hit the graphics at and below its object. It stands beside a canvas.
class GraphicRaycaster final : public Component {
    VELKO_CLASS(GraphicRaycaster);

public:
    GraphicRaycaster() : Component(Role::Raycaster) {}
};

/// Fades, and shields from input, everything at and below its object. The controls below it take in a change to
/// whether it is interactable, or runs, at once.
class CanvasGroup final : public Component {
    VELKO_CLASS(CanvasGroup);

public:
    CanvasGroup() : Component(Role::CanvasGroup) {}

    [[nodiscard]] bool Interactable() const { return m_interactable; }
    void SetInteractable(bool interactable);

    float alpha = 1;
    bool blocksRaycasts = true;  ///< When false, pointers pass through.

private:
    void OnEnable() override { RefreshControls(); }
    void OnDisable() override { RefreshControls(); }
    void RefreshControls() const;

    bool m_interactable = true;
};

}  // namespace Host
