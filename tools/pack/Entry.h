#pragma once

#include "core/io/File.h"

namespace Pack {

/// Throws an `InputError` when a built main module would not start the game: when it does not load, or lacks the
/// entry type or its start. It is loaded in a child process, which leaves this one as it was.
void CheckEntry(const Core::Path& mainModule);

}  // namespace Pack
