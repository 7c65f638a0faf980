#pragma once

#include "FrameworkLockStep/Runtime/Tovel.Collections/Comparers.h"
#include "simulation/engine/EntityHandle.h"

// Ready-made comparers, each with a shared `Default()`. They are what a container uses for these keys anyway.
namespace Tovel::Collections::Custom {

using OrderedDictionaryEntityHandleComparer = DefaultEqualityComparer<Simulation::EntityHandle>;
using OrderedDictionaryIntComparer = DefaultEqualityComparer<int32_t>;
using OrderedDictionaryUIntComparer = DefaultEqualityComparer<uint32_t>;
using OrderedDictionaryLongComparer = DefaultEqualityComparer<int64_t>;
using OrderedDictionaryULongComparer = DefaultEqualityComparer<uint64_t>;

}  // namespace Tovel::Collections::Custom
