#pragma once

#include <cstdint>
#include <type_traits>

namespace Framework {

/// The number of an event, a screen, a state or a data module, as a parameter: it takes a plain number, or an
/// enumerator of the framework's or the game's own.
class Id {
public:
    constexpr Id(int32_t number) : m_number(number) {}

    template <class E>
        requires std::is_enum_v<E>
    constexpr Id(E enumerator) : m_number(static_cast<int32_t>(enumerator)) {}

    constexpr operator int32_t() const { return m_number; }

private:
    int32_t m_number;
};

}  // namespace Framework
