#include "core/Console.h"

[[maybe_unused]] static const bool announced = (Core::Console::Log("module: battle"), true);
