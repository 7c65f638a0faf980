/*
 * Delivers events to the listeners of exactly one type. Each registration is reachable in two
 * ways: by type, which Send walks, and by target, which the removals use. Both must change
 * together, so listeners are added and removed only through the functions here. Destroyed targets
 * are dropped when Send meets them, or all at once by Refresh.
 */
#include "sdk/tool/Event/EventDispatch.h"

#include <unordered_map>

#include "sdk/tool/NodeList.h"
#include "sdk/tool/VelkoLog.h"

namespace Velko::Event::EventDispatch {
namespace {

struct EventObject {
    Target<> target;
    EventDelgate callback;
};

using EventGroup = NodeList<EventObject>;

/// What one target has registered: its node in the group of each type.
struct ObjectGroupList {
    Target<> target;
    std::unordered_map<const Core::Type*, EventGroup::Node> groups;
};

struct State {
    std::unordered_map<const Core::Type*, EventGroup> mReceiver;
    std::unordered_map<Target<>::Identity, ObjectGroupList> objParentlists;
};

// The state is never deleted, so code that still runs while the program exits can go on using it.
State& Eventdp() {
    static auto& state = *new State;
    return state;
}

}  // namespace

void Reg(const Target<>& target, const Core::Type& type, EventDelgate callback) {
    if (!callback) return;
    if (!target) throw Core::ArgumentNullError("An event listener needs a target.");
    ObjectGroupList& own = Eventdp().objParentlists[target.GetIdentity()];
    if (!own.target) own.target = target;
    EventGroup::Node& node = own.groups[&type];
    // A node that is there already wins: to replace a callback, the target must first call UnReg
    // for the type.
    if (!node) node = Eventdp().mReceiver[&type].Add({target, std::move(callback)});
}

void UnReg(const Target<>& target, const Core::Type& type) {
    const auto own = Eventdp().objParentlists.find(target.GetIdentity());
    if (own == Eventdp().objParentlists.end()) return;
    // The node is taken out of the entry first, because UnRegAllEvent may erase the entry. After
    // that call the iterator must not be used, but the extracted node is still valid.
    const auto registered = own->second.groups.extract(&type);
    if (own->second.groups.empty()) UnRegAllEvent(target);
    if (registered) registered.mapped().Remove();
}

void UnRegAllEvent(const Target<>& target) {
    // Send passes a target that lives inside a node removed here, so the argument is read before
    // the loop and not again.
    if (const auto own = Eventdp().objParentlists.extract(target.GetIdentity())) {
        for (const auto& [type, node] : own.mapped().groups) node.Remove();
    }
}

void Refresh() {
    // Collected first, since removing a target erases from the map that is being walked. A
    // destroyed target keeps its identity, so it can still be looked up.
    std::vector<Target<>> destroyed;
    for (const auto& [identity, own] : Eventdp().objParentlists) {
        if (!own.target) destroyed.push_back(own.target);
    }
    for (const Target<>& target : destroyed) UnRegAllEvent(target);
}

void Send(const Core::Type& type, const Core::Value& eventObject) {
    const auto group = Eventdp().mReceiver.find(&type);
    if (group == Eventdp().mReceiver.end()) return;
    // Groups are never erased, and the map keeps references valid when it grows, so a listener may
    // register for new types during the walk.
    group->second.Walk(Newcomers::Skip, [&](const EventObject& listener, const auto& /*node*/) {
        // Drops every registration of the destroyed target, not just this one, so that its entry
        // by target goes too.
        if (!listener.target) return UnRegAllEvent(listener.target);
        VelkoLog::Guarded([&] { listener.callback.InvokeHeld(eventObject); });
    });
}

}  // namespace Velko::Event::EventDispatch
