#pragma once

#include <string>
#include <string_view>

namespace Velko {

/// A text from or for a peer, made fit for the log: the value of every JSON member whose name holds "token" or
/// "password", in any letter case, becomes "***". That includes JSON inside a string, and JSON that is damaged or cut
/// short. All else stays as it is.
[[nodiscard]] std::string MaskSecrets(std::string_view text);

}  // namespace Velko
