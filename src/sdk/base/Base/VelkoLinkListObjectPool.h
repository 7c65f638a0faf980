#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "core/Error.h"

namespace Velko::Base {

class IReuse {
public:
    virtual ~IReuse() = default;

    /// Called on the way into a pool and on the way out.
    virtual void Reset() = 0;

    /// Called when a pool lets go of it.
    virtual void Dispose() = 0;
};

/// A bounded store of objects for reuse. The one returned last is given out first, and the oldest is dropped first.
template <std::derived_from<IReuse> T>
class VelkoLinkListObjectPool {
public:
    explicit VelkoLinkListObjectPool(int32_t maxCacheSize = 50, bool collectionChecks = true)
        : mMaxCacheSize(maxCacheSize), mCollectionChecks(collectionChecks) {}

    [[nodiscard]] std::shared_ptr<T> Get() {
        if (mCacheList.empty()) mCacheList.push_back(std::make_shared<T>());
        std::shared_ptr<T> object = std::move(mCacheList.back());
        mCacheList.pop_back();
        object->Reset();
        return object;
    }

    /// With checks, an object that is in the pool already is an `InvalidOperationError`.
    void Return(std::shared_ptr<T> object) {
        if (mCollectionChecks && std::ranges::find(mCacheList, object) != mCacheList.end()) {
            throw Core::InvalidOperationError("Object already released to pool!");
        }
        object->Reset();
        mCacheList.push_back(std::move(object));
        if (Size() <= mMaxCacheSize) return;
        const std::shared_ptr<T> oldest = std::move(mCacheList.front());
        mCacheList.erase(mCacheList.begin());
        oldest->Dispose();
    }

    [[nodiscard]] int32_t Size() const { return static_cast<int32_t>(mCacheList.size()); }

    void Clear() {
        for (const auto& object : std::exchange(mCacheList, {})) object->Dispose();
    }

private:
    int32_t mMaxCacheSize;
    bool mCollectionChecks;
    std::vector<std::shared_ptr<T>> mCacheList;  ///< Oldest first.
};

}  // namespace Velko::Base
