/*
 * Routes push messages to receivers through two maps, one by text key and one by message type,
 * each leading to a list of receivers. Registering creates the list when needed, while removing
 * and sending only look it up. The two templates below serve both maps, and sending calls the
 * receivers before it returns.
 */
#include "sdk/tool/Event/PushEventDispatch.h"

#include "sdk/tool/VelkoLog.h"

// Pairs with the extern declaration in the header, so the manager's members are instantiated here
// and not in each file that includes it.
template class Velko::VelkoComponentManager<Velko::Push::PushEventDispatch>;

namespace Velko::Push {
namespace {

// Looks the key up with find, because indexing would leave an empty list behind for a key that
// nobody registered.
void Remove(auto& lists, const auto& key, const auto& receiver) {
    if (const auto found = lists.find(key); found != lists.end()) found->second.Find(receiver).Remove();
}

// Lists stay in the map even when they become empty, so a receiver may register or unregister for
// any key during the walk without invalidating the list.
void Deliver(auto& lists, const auto& key, const auto& call) {
    const auto found = lists.find(key);
    if (found == lists.end()) return;
    found->second.Walk(Newcomers::Skip, [&](const auto& receiver, const auto& node) {
        // Receivers need not unregister before they are destroyed if the target can track them:
        // the next message of the key removes them.
        if (!receiver) return node.Remove();
        VelkoLog::Guarded([&] { call(receiver); });
    });
}

}  // namespace

VELKO_DESCRIBE(PushEventDispatch, VelkoComponentManagerBase) {}

void PushEventDispatch::RegPush(const PushReceiver& receiver, const std::string& key) {
    // The receiver is tested before the map is indexed, so a missing one creates no list. A key
    // repeated in RegPushList has no further effect, since the list takes a receiver once.
    if (receiver) Instance()->pushReceiver[key].AddUnique(receiver);
}

void PushEventDispatch::RegPushList(const PushReceiver& receiver, const std::vector<std::string>& keys) {
    for (const std::string& key : keys) RegPush(receiver, key);
}

void PushEventDispatch::UnRegPush(const PushReceiver& receiver, const std::string& key) {
    Remove(Instance()->pushReceiver, key, receiver);
}

void PushEventDispatch::UnRegPushList(const PushReceiver& receiver, const std::vector<std::string>& keys) {
    for (const std::string& key : keys) UnRegPush(receiver, key);
}

void PushEventDispatch::RegType(const TypeReceiver& receiver, int32_t type) {
    if (receiver) Instance()->typeEventMap[type].AddUnique(receiver);
}

void PushEventDispatch::RegTypes(const TypeReceiver& receiver, const std::vector<int32_t>& types) {
    for (const int32_t type : types) RegType(receiver, type);
}

void PushEventDispatch::UnRegType(const TypeReceiver& receiver, int32_t type) {
    Remove(Instance()->typeEventMap, type, receiver);
}

void PushEventDispatch::UnRegTypes(const TypeReceiver& receiver, const std::vector<int32_t>& types) {
    for (const int32_t type : types) UnRegType(receiver, type);
}

void PushEventDispatch::SendPushImmediate(const std::string& key, const PushEventData& data) {
    if (key.empty()) return;
    Deliver(Instance()->pushReceiver, key, [&](const PushReceiver& to) { to->OnPushReceive(key, data); });
}

// No type is refused: zero and negative numbers are ordinary keys here, unlike the empty text key
// above.
void PushEventDispatch::SendTypeImmediate(int32_t type, Core::ByteView data) {
    Deliver(Instance()->typeEventMap, type, [&](const TypeReceiver& to) { to->OnTypeMessageReceive(type, data); });
}

}  // namespace Velko::Push
