#pragma once

#include <memory>

#include "host/graphics/Texture.h"
#include "host/scene/SceneObject.h"

namespace Host {

/// A view of the world along its object's z axis. What it draws are the canvases that name it as their camera.
class Camera : public Component {
    VELKO_CLASS(Camera);

public:
    /// The first running camera whose object is tagged "MainCamera"; empty when there is none.
    [[nodiscard]] static Ref<Camera> Main();

    /// The size of its target texture, or else of the screen.
    [[nodiscard]] Vector2 PixelSize() const;

    /// How high its view is, in world units, at that distance in front of it.
    [[nodiscard]] float ViewHeightAt(float distance) const;

    /// Gives pixels in x and y, once they are divided by w.
    [[nodiscard]] Matrix WorldToScreen() const;

    /// In pixels, and from 0 to 1 across the view. Each has the distance in front of the camera as z.
    [[nodiscard]] Vector3 WorldToScreenPoint(Vector3 world) const;
    [[nodiscard]] Vector3 WorldToViewportPoint(Vector3 world) const;

    /// Draws into `targetTexture` now. Without one it does nothing: the screen is drawn by the frame.
    void Render();

    bool orthographic = false;
    float orthographicSize = 5;  ///< Half the height of the view.
    float fieldOfView = 60;      ///< Vertical, in degrees.
    bool depthTexture = false;   ///< Whether shaders are to be given the depth of what it sees.
    Color backgroundColor = Color::Black();
    std::shared_ptr<RenderTexture> targetTexture;
};

}  // namespace Host
