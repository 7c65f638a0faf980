// Part of every module that velko_module builds.

#include "core/reflection/Module.h"
#include "host/code/InterfaceVersion.h"

namespace {

[[gnu::used, gnu::retain]] const int* const builtAgainst = &VELKO_INTERFACE_SYMBOL;

[[maybe_unused]] const bool aliasStated = (Core::Module::Registering().SetAlias(VELKO_MODULE_ALIAS), true);

}  // namespace
