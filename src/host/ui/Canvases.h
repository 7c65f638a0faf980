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

/// All running canvases together. Drawing and hit tests walk their trees once, from the top, so moving, fading or
/// sorting an object needs no notice. Only meshes are cached: a frame looks again only at the graphics that were marked
/// dirty and at those at or below a rectangle whose shape changed, and at all when a canvas starts, its scale changes
/// or a font starts again. Each operation allocates nothing once its lists are warm. Main thread only.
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
void Rescaled();

// For `RectLayout` and `Graphic`, of a running one: answer whether the canvases took note, which they need not when
// they are about to look at every mesh. One that they took is not passed again until they have looked.

bool Reshaped(Ref<RectLayout> layout);
bool Dirtied(Ref<Graphic> graphic);

}  // namespace Canvases
}  // namespace Host
