/*
 * Copies a layer and an order onto the object's mesh renderer once, so changing the fields after
 * the start has no effect.
 */
#include "Framework/Runtime/Logic/Component/MeshOrder/MeshOrder.h"

#include "host/rendering/Renderer.h"

namespace Framework::Logic::Component {

VELKO_DESCRIBE(MeshOrder, Host::Component) { VELKO_FIELDS(order, sortlayer); }

void MeshOrder::OnStart() {
    const auto renderer = Owner()->GetComponent<Host::MeshRenderer>();
    if (!renderer) return;
    // `None` and numbers outside the enum are left out, as neither names a layer to set.
    if (sortlayer >= SortingLayers::BackGround && sortlayer <= SortingLayers::EffectNear) {
        renderer->sortingLayer = Host::SortingLayerByName(Core::EnumName(sortlayer));
    }
    renderer->sortingOrder = order;
}

}  // namespace Framework::Logic::Component
