#pragma once

#include "core/Singleton.h"

namespace Framework {

using Core::Singleton;

}  // namespace Framework
