#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/reflection/Reflection.h"

namespace Velko::Base {

/// Builds one property map after another.
template <class Self>
class PropertyBuilder {
public:
    /// Adds or replaces.
    Self& Add(std::string key, Core::Value value) {
        _param.Set(std::move(key), std::move(value));
        return static_cast<Self&>(*this);
    }

    /// Gives the entries so far, and begins anew.
    [[nodiscard]] Core::Value::Map ToProperty() { return std::exchange(_param, {}); }

    [[nodiscard]] int32_t Count() const { return static_cast<int32_t>(_param.size()); }

    /// Of two entries with one key, that of `addition` stays.
    static void MergeDictionary(Core::Value::Map& root, const Core::Value::Map& addition) {
        for (const auto& [key, value] : addition) root.Set(key, value);
    }

protected:
    Core::Value::Map _param;
};

class AnalyticsPropertyBuilder : public PropertyBuilder<AnalyticsPropertyBuilder> {
public:
    /// Adds the list unless it is empty.
    AnalyticsPropertyBuilder& AddWithCheck(std::string key, const std::vector<Core::Value::Map>& maps) {
        return maps.empty() ? *this : Add(std::move(key), Core::Value::List(maps.begin(), maps.end()));
    }
};

}  // namespace Velko::Base

namespace VelkoBase::Runtime {

class TrackPropertyBuilder : public Velko::Base::PropertyBuilder<TrackPropertyBuilder> {
public:
    void Clear() { _param.Clear(); }
};

}  // namespace VelkoBase::Runtime
