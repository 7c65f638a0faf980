/*
 * Shows a container as a plain vector by way of its own `size` and `CopyTo`, so one template
 * serves dictionaries, their keys and their values.
 */
#pragma once

#include <vector>

#include "FrameworkLockStep/Runtime/Tovel.Collections/Errors.h"
#include "FrameworkLockStep/Runtime/Tovel.Collections/OrderedDictionary.h"

// For a debugger's watch window, where the slots of a container say little: `Items` is a copy in the walk's order.
namespace Tovel::Collections::Internals {

template <class Collection>
class CollectionDebugView {
public:
    // The pointer is only borrowed, so the collection must outlive the view. A null is refused
    // here, which lets `Items` use the pointer unchecked.
    explicit CollectionDebugView(const Collection* collection, std::string_view parameter = "collection")
        : m_collection(collection) {
        if (!collection) ThrowArgumentNull(parameter);
    }

    // The vector is sized first because `CopyTo` writes into existing elements. Each call copies
    // afresh, so it shows the collection's present content.
    [[nodiscard]] std::vector<typename Collection::Item> Items() const {
        std::vector<typename Collection::Item> items(m_collection->size());
        m_collection->CopyTo(items, 0);
        return items;
    }

private:
    const Collection* m_collection;
};

// Differs from its base only in the parameter name that a null error carries.
template <class K, class V>
class DictionaryDebugView : public CollectionDebugView<OrderedDictionary<K, V>> {
public:
    explicit DictionaryDebugView(const OrderedDictionary<K, V>* dictionary)
        : CollectionDebugView<OrderedDictionary<K, V>>(dictionary, "dictionary") {}
};

template <class K, class V>
using KeyCollectionDebugView = CollectionDebugView<typename OrderedDictionary<K, V>::KeyCollection>;
template <class K, class V>
using ValueCollectionDebugView = CollectionDebugView<typename OrderedDictionary<K, V>::ValueCollection>;

}  // namespace Tovel::Collections::Internals
