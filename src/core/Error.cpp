#include "core/Error.h"

#include "core/reflection/Type.h"

namespace Core {

std::string Describe(const std::exception& failure) { return TypeOf(failure).Name() + ": " + failure.what(); }

}  // namespace Core
