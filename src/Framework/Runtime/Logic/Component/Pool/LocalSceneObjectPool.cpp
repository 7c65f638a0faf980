/*
 * Keeps two lists for each named cache, the members that wait and those that are handed out, and
 * moves members between them. Taking one out falls back to a new copy when nothing usable waits.
 * Collecting goes through `EnQueue` for each member, and clearing collects first, so that it
 * reaches the members still in use.
 */
#include "Framework/Runtime/Logic/Component/Pool/LocalSceneObjectPool.h"

#include <algorithm>

#include "Log/Runtime/VLog.h"
#include "host/scene/Template.h"

namespace Framework::Logic::Component {

VELKO_DESCRIBE(LocalSceneObjectPool, Host::Component) {}

Host::Ref<LocalSceneObjectPool> LocalSceneObjectPool::Create(Object parent) {
    const auto pool = Host::SceneObject::Create("LocalPool", parent)->AddComponent<LocalSceneObjectPool>();
    pool->Owner()->SetActive(false);
    return pool;
}

void LocalSceneObjectPool::CreateCache(std::string name, Host::Ref<Host::Transform> rootParent, Object copyItem) {
    m_Cache.Add(std::move(name), std::make_shared<Cache>(Cache{.copyItem = copyItem, .rootParent = rootParent}));
}

LocalSceneObjectPool::Object LocalSceneObjectPool::DeQueueWithName(std::string_view name, std::string_view objectName) {
    const auto cache = Find(name);
    if (!cache) throw Core::KeyNotFoundError(Core::Format("The pool has no cache \"{0}\".", name));

    Object member;
    // The loop's step also pops the member just taken, and dead references before it go the same
    // way: from {dead, A, B} it takes A and leaves {B}.
    for (; !member && !cache->cache.empty(); cache->cache.pop_front()) member = cache->cache.front();
    if (!member) member = Host::Instantiate(cache->copyItem);
    // Drops members that were destroyed while handed out, which would otherwise pile up here.
    std::erase(cache->collection, nullptr);
    cache->collection.push_back(member);
    if (!objectName.empty()) member->name = objectName;
    // Comes last, so that hooks run by activation find the member already named and recorded as
    // handed out.
    member->SetActive(true);
    return member;
}

void LocalSceneObjectPool::EnQueue(std::string_view name, Object member) {
    const auto cache = Find(name);
    // Unlike taking out, giving back to an unknown name only logs, and leaves the member as it is.
    if (!cache) return VLog::Log("enqueue ", name, " dont have");
    if (!member) return;

    member->SetActive(false);
    // Tested again because hooks run by the deactivation may have destroyed the member.
    if (member) member->SetParent(cache->rootParent ? cache->rootParent->Owner() : nullptr, Host::Keep::WorldPose);
    std::erase(cache->collection, member);
    if (std::ranges::count(cache->cache, member) == 0) cache->cache.push_back(member);
}

void LocalSceneObjectPool::Collect(std::string_view name) {
    const auto cache = Find(name);
    if (!cache) return;
    // `EnQueue` erases from `collection`, so the loop walks a list that was moved out of it. With
    // {A, B, C} handed out and none waiting, the queue becomes C, B, A.
    const std::vector<Object> handedOut = std::exchange(cache->collection, {});
    for (auto member = handedOut.rbegin(); member != handedOut.rend(); ++member) EnQueue(name, *member);
}

void LocalSceneObjectPool::CollectAll() {
    for (const std::string& name : m_Cache.Keys()) Collect(name);
}

void LocalSceneObjectPool::ClearCache(std::string_view name) {
    const auto cache = Find(name);
    if (!cache) return;
    Collect(name);
    // The queue is emptied before the first member is destroyed, so hooks that touch the cache
    // can't disturb the loop.
    for (const Object& member : std::exchange(cache->cache, {})) Host::DestroyNow(member);
}

void LocalSceneObjectPool::ClearAllCache() {
    for (const std::string& name : m_Cache.Keys()) ClearCache(name);
    m_Cache.Clear();
}

std::shared_ptr<LocalSceneObjectPool::Cache> LocalSceneObjectPool::Find(std::string_view name) const {
    const auto* cache = m_Cache.Find(name);
    return cache ? *cache : nullptr;
}

}  // namespace Framework::Logic::Component
