/*
 * Hashes the bytes of a text with MD5 and returns the digest as hexadecimal text.
 */
#include "sdk/tool/DataUtile.h"

#include "core/crypto/Digest.h"

namespace Velko::DataUtile {

std::string GetMD5(std::string_view text) { return Core::ToHex(Core::Md5(Core::AsBytes(text))); }

}  // namespace Velko::DataUtile
