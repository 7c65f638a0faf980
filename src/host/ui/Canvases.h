#pragma once

#include <cstdint>
#include <vector>

#include "host/graphics/DrawList.h"
#include "host/ui/Canvas.h"
#include "host/ui/Graphic.h"

namespace Host {

struct RaycastHit {
    Ref<SceneObject> object;
    Ref<Graphic> graphic;
};

/// All running canvases together. Each operation walks their trees once, from the top, and allocates nothing once its
/// lists are warm; so moving, fading or sorting an object needs no notice, and only meshes are cached. Main thread
/// only.
namespace Canvases {

/// Fits the canvases, applies their layouts, and rebuilds the meshes that are out of date. The frame does this in its
/// layout phase.
void Update();

/// Replaces the list's content with what the screen shows, or with what one camera does.
void Draw(DrawList& list, Ref<Camera> camera = {});

/// Appends the graphics that take pointers at a point of the screen, the topmost first.
void RaycastAll(Vector2 screenPoint, std::vector<RaycastHit>& hits);

/// How many meshes have been built so far.
[[nodiscard]] uint64_t MeshesBuilt();

// For `Canvas`.

void Add(Ref<Canvas> canvas);
void Remove(Ref<Canvas> canvas);

}  // namespace Canvases
}  // namespace Host
