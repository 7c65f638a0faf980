#include "core/Console.h"
#include "core/reflection/Reflection.h"

namespace Hub {

struct Starter {
    int32_t order = 0;
};
VELKO_RECORD(Starter, order)

[[maybe_unused]] static const bool announced = (Core::Console::Log("module: hub"), true);

}  // namespace Hub
