/*
 * Finds objects by name in a scene tree, level by level. Both public functions share one search
 * and differ only in its limit: one match, or as many as there are.
 */
#include "Framework/Runtime/Logic/Utility/Objects.h"

#include <algorithm>

namespace Framework::Logic::Utility {
namespace {

using Object = Host::Ref<Host::SceneObject>;

std::vector<Object> Search(Object parent, std::string_view name, bool onlyActive, size_t limit) {
    const auto counts = [&](Object object) { return object && (!onlyActive || object->ActiveInHierarchy()); };
    std::vector<Object> found;
    std::vector<Object> queue{parent};
    // The queue grows while it is walked, so it is read by index; iterators would not survive the
    // insert. Each step adds one match at most, so the limit is never passed.
    for (size_t next = 0; next < queue.size() && found.size() < limit; ++next) {
        if (!counts(queue[next])) continue;
        const std::vector<Object> children = queue[next]->Children();
        const auto match = std::ranges::find_if(children, [&](Object child) { return child->name == name; });
        // If the first sibling with the name is inactive and `onlyActive` is set, a later active
        // one of the same name is not tried.
        if (match != children.end() && counts(*match)) found.push_back(*match);
        queue.insert(queue.end(), children.begin(), children.end());
    }
    return found;
}

}  // namespace

Object FindDeepChild(Object parent, std::string_view name, bool onlyActive) {
    const std::vector<Object> found = Search(parent, name, onlyActive, 1);
    return found.empty() ? nullptr : found.front();
}

std::vector<Object> FindDeepChildren(Object parent, std::string_view name, bool onlyActive) {
    return Search(parent, name, onlyActive, SIZE_MAX);
}

}  // namespace Framework::Logic::Utility
