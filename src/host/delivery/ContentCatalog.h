#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/Bytes.h"
#include "core/reflection/Reflection.h"

namespace Host {

/// Content could not be found or fetched, or is not what its catalog says.
struct DeliveryError : Core::Error {
    using Error::Error;
};

struct CatalogBundle {
    std::string name;  ///< The path of its file, below the catalog's own folder.
    int64_t size = 0;
    std::string sha256;

    bool operator==(const CatalogBundle&) const = default;
};
VELKO_RECORD(CatalogBundle, name, size, sha256)

struct CatalogAsset {
    std::string key;
    std::vector<std::string> labels;
    std::vector<uint32_t> bundles;  ///< By position: the one that holds it, then those of all that it refers to.

    bool operator==(const CatalogAsset&) const = default;
};
VELKO_RECORD(CatalogAsset, key, labels, bundles)

/// What one publication holds. Its file is a line with the Ed25519 signature of the rest, which is this record as JSON.
struct ContentCatalog {
    static constexpr std::string_view FileName = "catalog.signed";

    /// Holds the `HashOf` the catalog, so that asking for news costs a few bytes. It is a hint, and proves nothing.
    static constexpr std::string_view HashFileName = "catalog.hash";

    static constexpr int64_t LargestFile = int64_t{64} << 20;
    static constexpr int64_t LargestBundle = int64_t{2} << 30;

    /// Checks the signature before it reads anything, and then every name, size and position. Throws `DeliveryError`.
    [[nodiscard]] static ContentCatalog Read(Core::ByteView file, Core::ByteView publicKey);
    [[nodiscard]] Core::Bytes Write(Core::ByteView privateKey) const;

    int64_t number = 0;  ///< Rises with each publication.
    std::vector<CatalogBundle> bundles;
    std::vector<CatalogAsset> assets;
};
VELKO_RECORD(ContentCatalog, number, bundles, assets)

/// The SHA-256 in lower-case digits, and whether a text has that form, in digits of either case.
[[nodiscard]] std::string HashOf(Core::ByteView bytes);
[[nodiscard]] bool IsHash(std::string_view text);

/// Whether a character of a bundle's name means the same in an address as in a path.
[[nodiscard]] bool IsPlainCharacter(char character);

}  // namespace Host
