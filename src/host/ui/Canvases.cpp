#include "host/ui/Canvases.h"

#include <algorithm>
#include <optional>
#include <tuple>

#include <glm/gtc/quaternion.hpp>

#include "core/Console.h"
#include "core/ScopeExit.h"
#include "host/graphics/Font.h"
#include "host/loop/FrameLoop.h"
#include "host/ui/Interaction.h"
#include "host/ui/Layout.h"

namespace Host::Canvases {
namespace {

/// What an object has from those above it.
struct Context {
    Matrix toScreen{1};
    Rect rect;
    Camera* camera = nullptr;
    float pixelsPerUnit = 1;
    float alpha = 1;
    int32_t sortingLayer = 0;
    int32_t sortingOrder = 0;
    bool hasRaycaster = false;
    bool blocksRaycasts = true;
};

struct Placed : Context {
    [[nodiscard]] auto Depth() const { return std::tuple(camera == nullptr, sortingLayer, sortingOrder, sequence); }
    [[nodiscard]] bool IsOnScreen() const { return !camera || (camera->IsRunning() && !camera->targetTexture); }

    Ref<Graphic> graphic;
    size_t sequence = 0;
};

struct Stale {
    Ref<Graphic> graphic;
    Rect rect;
    float pixelsPerUnit = 1;
};

struct State {
    std::vector<Ref<Canvas>> canvases;
    std::vector<Placed> placed;
    std::vector<Stale> stale;

    // What may have changed since the last look: every mesh, or those at and below some rectangles and some graphics.
    bool everything = true;
    std::vector<Ref<RectLayout>> reshaped;
    std::vector<Ref<Graphic>> dirtied;
    std::vector<Ref<RectLayout>> reshapedTaken;
    std::vector<Ref<Graphic>> dirtiedTaken;

    uint32_t fontRestarts = 0;
    uint64_t meshesBuilt = 0;
    bool updating = false;
};

State& TheState() {
    static auto& state = *new State;
    return state;
}

/// Takes in the object's components; answers false when one of them hides it with all below it.
bool Absorb(const SceneObject& object, Context& context) {
    for (const auto& component : object.Components().subspan(1)) {
        switch (component->GetRole()) {
            case Component::Role::Canvas: {
                const auto& canvas = static_cast<const Canvas&>(*component);
                if (!canvas.IsRunning()) return false;
                if (!canvas.overrideSorting) continue;
                context.sortingLayer = canvas.sortingLayer;
                context.sortingOrder = canvas.sortingOrder;
                break;
            }
            case Component::Role::CanvasGroup:
                if (const auto& group = static_cast<const CanvasGroup&>(*component); group.IsRunning()) {
                    context.alpha *= std::clamp(group.alpha, 0.0F, 1.0F);
                    context.blocksRaycasts &= group.blocksRaycasts;
                }
                break;
            case Component::Role::Raycaster: context.hasRaycaster |= component->IsRunning(); break;
            default: break;
        }
    }
    return true;
}

const RectLayout* LayoutOf(const Transform& transform) {
    return transform.GetRole() == Component::Role::RectLayout ? static_cast<const RectLayout*>(&transform) : nullptr;
}

/// What a walk works out for each graphic: where it lies on the screen too, or only its rectangle, which is all that
/// its mesh depends on.
enum class Needs : uint8_t { Placement, Rectangle };

/// Moves the context from a parent's space into a child's.
template <Needs needs>
void Descend(const Transform& transform, Context& context) {
    const RectLayout* layout = LayoutOf(transform);
    if constexpr (needs == Needs::Rectangle) {
        context.rect = layout ? layout->RectWithin(context.rect) : Rect();
        return;
    }
    const Vector3 position = layout ? layout->PositionWithin(context.rect) : transform.LocalPosition();
    context.rect = layout ? layout->RectWithin(context.rect) : Rect();
    context.toScreen[3] = context.toScreen * Vector4(position, 1);
    if (transform.localRotation != Quaternion(1, 0, 0, 0)) context.toScreen *= glm::mat4_cast(transform.localRotation);
    for (int axis = 0; axis < 3; ++axis) context.toScreen[axis] *= transform.localScale[axis];
}

template <Needs needs, class Visitor>
void Walk(const SceneObject& object, Context context, Visitor& visit) {
    if (!Absorb(object, context)) return;
    for (const auto& component : object.Components().subspan(1)) {
        if (component->GetRole() == Component::Role::Graphic && component->IsRunning()) {
            visit(static_cast<Graphic&>(*component), context);
        }
    }
    for (int32_t index = 0; index < object.ChildCount(); ++index) {
        const SceneObject& child = *object.Child(index);
        if (!child.ActiveSelf()) continue;
        Context inner = context;
        Descend<needs>(*child.GetTransform(), inner);
        Walk<needs>(child, inner, visit);
    }
}

/// Visits every graphic that shows, in hierarchy order. The visitor must not change the scene.
template <Needs needs, class Visitor>
void ForEachGraphic(Visitor visit) {
    for (const Ref<Canvas>& canvas : TheState().canvases) {
        const Ref<RectLayout> layout = RectLayout::Of(canvas->Owner());
        if (!layout || canvas->RootCanvas() != canvas) continue;
        Camera* camera = canvas->DrawingCamera().Get();
        Walk<needs>(*canvas->Owner(),
                    {.toScreen = camera ? camera->WorldToScreen() * layout->LocalToWorld() : layout->LocalToWorld(),
                     .rect = layout->GetRect(),
                     .camera = camera,
                     .pixelsPerUnit = canvas->ScaleFactor(),
                     .sortingLayer = canvas->sortingLayer,
                     .sortingOrder = canvas->sortingOrder},
                    visit);
    }
}

const std::vector<Placed>& BackToFront() {
    std::vector<Placed>& placed = TheState().placed;
    placed.clear();
    ForEachGraphic<Needs::Placement>(
        [&](Graphic& graphic, const Context& context) { placed.push_back({context, &graphic, placed.size()}); });
    std::ranges::sort(placed, {}, &Placed::Depth);
    return placed;
}

/// Where a walk of rectangles that starts at the object stands: the object's own rectangle, and its root canvas's
/// scale. None when no canvas shows it: when none is at or above it, or one that is does not run.
std::optional<Context> RectangleContextOf(const SceneObject& object) {
    if (!object.ActiveInHierarchy()) return std::nullopt;
    Canvas* root = nullptr;
    for (const SceneObject* each = &object; each; each = each->Parent().Get()) {
        for (const auto& component : each->Components().subspan(1)) {
            if (component->GetRole() != Component::Role::Canvas) continue;
            if (!component->IsRunning()) return std::nullopt;
            root = static_cast<Canvas*>(component.get());
            break;
        }
    }
    if (!root || !LayoutOf(*root->Owner()->GetTransform())) return std::nullopt;
    const RectLayout* layout = LayoutOf(*object.GetTransform());
    return Context{.rect = layout ? layout->GetRect() : Rect(), .pixelsPerUnit = root->ScaleFactor()};
}

/// Whether a rectangle above this one waits too, so that the walk below that one takes this one in.
bool IsBelowReshaped(const RectLayout& layout) {
    for (Ref<SceneObject> object = layout.Owner()->Parent(); object; object = object->Parent()) {
        if (const RectLayout* above = LayoutOf(*object->GetTransform()); above && above->queuedForCanvases) return true;
    }
    return false;
}

/// Lists the graphics whose meshes are out of date: of all, or of those that may have changed since the last look,
/// which are those at or below a reshaped rectangle and those marked dirty.
void FindStaleMeshes(State& state) {
    const auto look = [&](Graphic& graphic, const Context& context) {
        graphic.queuedForCanvases = false;
        if (graphic.IsMeshStale(context.rect, context.pixelsPerUnit)) {
            state.stale.push_back({&graphic, context.rect, context.pixelsPerUnit});
        }
    };
    // Taken first: building a mesh may change more, which waits for the next look.
    std::swap(state.reshaped, state.reshapedTaken);
    std::swap(state.dirtied, state.dirtiedTaken);
    const bool everything = std::exchange(state.everything, false);
    if (everything) ForEachGraphic<Needs::Rectangle>(look);
    for (const Ref<RectLayout>& layout : state.reshapedTaken) {
        if (everything || !layout || IsBelowReshaped(*layout)) continue;
        if (const auto context = RectangleContextOf(*layout->Owner())) {
            Walk<Needs::Rectangle>(*layout->Owner(), *context, look);
        }
    }
    for (const Ref<RectLayout>& layout : state.reshapedTaken) {
        if (layout) layout->queuedForCanvases = false;
    }
    for (const Ref<Graphic>& graphic : state.dirtiedTaken) {
        if (!graphic || !graphic->queuedForCanvases || !graphic->IsRunning()) continue;
        if (const auto context = RectangleContextOf(*graphic->Owner())) look(*graphic, *context);
        graphic->queuedForCanvases = false;
    }
    state.reshapedTaken.clear();
    state.dirtiedTaken.clear();
}

/// Answers whether there were any.
bool RebuildStaleMeshes() {
    State& state = TheState();
    state.stale.clear();
    FindStaleMeshes(state);
    for (const Stale& stale : state.stale) {
        if (stale.graphic) Core::Guarded([&] { stale.graphic->BuildMesh(stale.rect, stale.pixelsPerUnit); });
    }
    state.meshesBuilt += state.stale.size();
    return !state.stale.empty();
}

}  // namespace

void Add(Ref<Canvas> canvas) {
    [[maybe_unused]] static const bool started = [] {
        FrameLoop::Append<Phase::Layout, Canvas>(Update);
        Interaction::Start();
        return true;
    }();
    TheState().canvases.push_back(canvas);
    TheState().everything = true;
}

void Remove(Ref<Canvas> canvas) { std::erase(TheState().canvases, canvas); }

void Rescaled() { TheState().everything = true; }

bool Reshaped(Ref<RectLayout> layout) {
    State& state = TheState();
    if (state.canvases.empty() || state.everything) return false;
    state.reshaped.push_back(layout);
    return true;
}

bool Dirtied(Ref<Graphic> graphic) {
    State& state = TheState();
    if (state.canvases.empty() || state.everything) return false;
    state.dirtied.push_back(graphic);
    return true;
}

void Update() {
    State& state = TheState();
    if (std::exchange(state.updating, true)) return;
    const Core::ScopeExit done([&] { state.updating = false; });

    for (const Ref<Canvas>& canvas : state.canvases) canvas->Fit();
    LayoutController::ApplyAll();

    // One text may fill its font's texture, and so void the meshes of those that were built before it.
    for (int pass = 0; pass < 4; ++pass) {
        const uint32_t restarts = Font::Restarts();
        state.everything |= std::exchange(state.fontRestarts, restarts) != restarts;
        if (!RebuildStaleMeshes() || Font::Restarts() == restarts) break;
    }
}

void Draw(DrawList& list, Ref<Camera> camera) {
    list.Clear();
    const Camera* backmost = camera.Get();
    for (const Placed& placed : BackToFront()) {
        if (camera ? camera != placed.camera : !placed.IsOnScreen()) continue;
        if (!backmost) backmost = placed.camera;
        if (placed.alpha > 0) placed.graphic->Draw(list, placed.toScreen, placed.alpha);
    }
    list.background = backmost ? backmost->backgroundColor : Color::Black();
}

void RaycastAll(Vector2 screenPoint, std::vector<RaycastHit>& hits) {
    const std::vector<Placed>& all = BackToFront();
    for (auto placed = all.rbegin(); placed != all.rend(); ++placed) {
        if (!placed->graphic->raycastTarget || !placed->hasRaycaster || !placed->blocksRaycasts) continue;
        const std::optional<Vector2> local = Unproject(placed->toScreen, screenPoint);
        if (local && placed->rect.Contains(*local) && placed->IsOnScreen()) {
            hits.push_back({placed->graphic->Owner(), placed->graphic});
        }
    }
}

uint64_t MeshesBuilt() { return TheState().meshesBuilt; }

}  // namespace Host::Canvases
