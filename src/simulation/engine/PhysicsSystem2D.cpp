/*
 * Turns colliders into bodies, sweeps them from left to right for overlaps, and compares the
 * sorted result with the contacts kept from the last tick to tell enter, stay and exit apart. The
 * lookups are binary searches, so both lists must stay in key order.
 */
#include "simulation/engine/PhysicsSystem2D.h"

#include <algorithm>

#include "simulation/engine/SimulationFrame.h"

namespace Simulation {
namespace {

/// Either shape, as a box grown by a radius: a circle's box is a point, and a box's radius is 0.
struct Body {
    // The sweep sorts by this edge and stops at `Right`, so both must enclose the whole shape.
    [[nodiscard]] FixedPoint Left() const { return center.X - extents.X - radius; }
    [[nodiscard]] FixedPoint Right() const { return center.X + extents.X + radius; }

    EntityHandle entity;
    FixedVector2 center;
    FixedVector2 extents;
    FixedPoint radius;
    bool isTrigger = false;
};

std::vector<Body> BodiesFromLeftToRight(SimulationFrame& frame) {
    std::vector<Body> bodies;
    for (const EntityHandle entity : frame.Entities()) {
        const auto& [transform, collider, agent] = frame.Components(entity);
        if (!transform || !collider || transform->IsCulled) continue;
        // A circle keeps its radius in `Extents.X`.
        const bool isBox = collider->Shape == Collider2D::Kind::Box;
        bodies.push_back({entity, transform->Position, isBox ? collider->Extents : FixedVector2(),
                          isBox ? 0_fp : collider->Extents.X, collider->IsTrigger});
    }
    // The entity breaks ties between equal edges, which makes the order the same on every peer.
    std::ranges::sort(bodies, {}, [](const Body& body) { return std::pair(body.Left(), body.entity); });
    return bodies;
}

/// The penetration is positive when the two overlap.
CollisionInfo2D Measure(const Body& first, const Body& second) {
    const FixedVector2 offset = second.center - first.center;
    const FixedVector2 reach = first.extents + second.extents;
    const FixedPoint radius = first.radius + second.radius;
    const FixedVector2 gap = offset - FixedBounds2::Around({}, reach).ClosestPoint(offset);
    if (gap != FixedVector2()) {
        const FixedPoint distance = gap.Magnitude();
        return {first.entity, second.entity, gap / distance, radius - distance};
    }

    // The boxes themselves meet, so the way out is along the axis on which they are least deep.
    const FixedVector2 depth = reach - FixedVector2{Abs(offset.X), Abs(offset.Y)};
    // Never 0, so bodies with the same center still get a normal.
    const auto sign = [](FixedPoint value) { return value < 0_fp ? -1_fp : 1_fp; };
    // A reach of (2, 2) and an offset of (1.5, 0.5) leave depths of 0.5 and 1.5, so X is the way
    // out. Ties go to X.
    if (depth.X <= depth.Y) return {first.entity, second.entity, {sign(offset.X), 0_fp}, radius + depth.X};
    return {first.entity, second.entity, {0_fp, sign(offset.Y)}, radius + depth.Y};
}

}  // namespace

std::vector<PhysicsSystem2D::Contact> PhysicsSystem2D::FindContacts(SimulationFrame& frame) {
    const std::vector<Body> bodies = BodiesFromLeftToRight(frame);
    std::vector<Contact> contacts;
    for (auto left = bodies.begin(); left != bodies.end(); ++left) {
        // Bodies are sorted by left edge, so the first one that starts at or beyond this right
        // edge ends the search.
        for (auto right = left + 1; right != bodies.end() && right->Left() < left->Right(); ++right) {
            if (left->isTrigger && right->isTrigger) continue;
            const bool isTrigger = left->isTrigger || right->isTrigger;
            // The trigger comes first, otherwise the lower handle. The key thus stays the same
            // when the two swap places along X.
            const bool leftLeads = isTrigger ? left->isTrigger : left->entity < right->entity;
            const CollisionInfo2D info = leftLeads ? Measure(*left, *right) : Measure(*right, *left);
            if (info.Penetration > 0_fp) contacts.push_back({info, isTrigger});
        }
    }
    std::ranges::sort(contacts, {}, &Contact::Key);  // No two keys are equal.
    return contacts;
}

void PhysicsSystem2D::Update(SimulationFrame& frame) {
    using Signals = IPhysics2DSignals;
    const std::vector<Contact> now = FindContacts(frame);
    // Emptied here and refilled below in the order of `now`, which keeps it sorted for the next
    // tick.
    const std::vector<Contact> before = std::exchange(m_contacts, {});
    const auto isAmong = [](const std::vector<Contact>& contacts, const Contact& contact) {
        return std::ranges::binary_search(contacts, contact.Key(), {}, &Contact::Key);
    };

    for (const Contact& contact : before) {
        // The key includes `isTrigger`, so a pair whose kind changes gets an exit of the old kind
        // and an enter of the new one.
        if (isAmong(now, contact)) continue;
        frame.Raise(contact.isTrigger ? &Signals::OnTriggerExit2D : &Signals::OnCollisionExit2D,
                    ExitInfo2D{contact.info.Entity, contact.info.Other});
    }
    for (const Contact& contact : now) {
        const auto raise = [&](auto onTrigger, auto onCollision) {
            const CollisionInfo2D& info = contact.info;
            // Checked before each signal, since an earlier handler may have destroyed either
            // entity.
            if (!frame.Exists(info.Entity) || !frame.Exists(info.Other)) return false;
            contact.isTrigger ? frame.Raise(onTrigger, TriggerInfo2D{info.Entity, info.Other})
                              : frame.Raise(onCollision, info);
            return true;
        };
        // A new contact whose enter could not be raised is not kept, so it gets no exit either.
        if (!isAmong(before, contact) && !raise(&Signals::OnTriggerEnter2D, &Signals::OnCollisionEnter2D)) continue;
        // Kept even if an entity has since been destroyed, so that the exit follows in the next
        // tick.
        m_contacts.push_back(contact);
        raise(&Signals::OnTrigger2D, &Signals::OnCollision2D);
    }
}

}  // namespace Simulation
