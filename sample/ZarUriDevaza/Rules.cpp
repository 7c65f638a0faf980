#include "core/reflection/Reflection.h"

namespace ZarUriDevaza {

/// What other modules can read of the battle, through the registry.
struct Rules {
    int32_t ticksPerSecond = 30;
};
VELKO_RECORD(Rules, ticksPerSecond)

}  // namespace ZarUriDevaza
