#pragma once

#include "core/Macros.h"

/// Raise it with every change to the headers that makes modules built against the old ones unsafe to run: a layout, a
/// virtual function, or what inline code relies on. `./dev check` compares the library with the baseline of this
/// version in `abi/`, and fails on a change that old modules would misread; `./dev abi` renews the baseline once the
/// version is raised.
#ifndef VELKO_INTERFACE_VERSION
#define VELKO_INTERFACE_VERSION 6
#endif

/// The library defines this symbol, and every module refers to it. The dynamic loader therefore refuses a module of
/// another version before any of its code runs.
#define VELKO_INTERFACE_SYMBOL VELKO_DETAIL_JOIN(velko_interface_, VELKO_INTERFACE_VERSION)

extern "C" const int VELKO_INTERFACE_SYMBOL;
