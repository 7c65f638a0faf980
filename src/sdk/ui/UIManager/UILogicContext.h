#pragma once

#include <string>
#include <string_view>

#include "sdk/base/Base/Unbox.h"

namespace Velko::UI::CN {

/// What a screen keeps by name, for itself and its commands.
class UILogicContext {
public:
    /// The default `T` for an absent key and a null value; an `InvalidCastError` for a value of another type.
    template <class T>
    [[nodiscard]] T GetValue(std::string_view key) const {
        const Core::Value* held = m_values.Find(key);
        if (!held || !held->Content()) return T();
        if (auto value = Base::Unbox<T>(*held)) return std::move(*value);
        throw Core::InvalidCastError(Core::Format("Cannot cast {0} to {1}.", held->Content().type, Core::TypeOf<T>()));
    }

    template <class T>
    void SetValue(std::string key, T value) {
        m_values.Set(std::move(key), Core::Value::Box(std::move(value)));
    }

    void Clean() { m_values.Clear(); }

private:
    Core::Value::Map m_values;
};

}  // namespace Velko::UI::CN
