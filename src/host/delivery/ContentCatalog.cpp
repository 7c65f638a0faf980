/*
 * Turns a signed catalog file into a checked record, and a record into such a file. Read splits
 * the text after its first line, verifies the signature over the raw bytes that follow, and only
 * then parses them, so JSON that the matching key did not sign never reaches the parser. Validate
 * then bounds what the record says, before a caller builds paths from its names or indexes by its
 * positions.
 */
#include "host/delivery/ContentCatalog.h"

#include <algorithm>

#include "core/crypto/Digest.h"
#include "core/crypto/Ed25519.h"
#include "core/io/File.h"
#include "core/reflection/Json.h"
#include "core/text/Text.h"

namespace Host {
namespace {

constexpr size_t SignatureDigits = Core::Ed25519::SignatureSize * 2;

bool IsHex(std::string_view text) { return text.find_first_not_of("0123456789abcdefABCDEF") == text.npos; }

void Require(bool sound, std::string_view what, const std::string& name) {
    if (!sound) throw DeliveryError(Core::Format("The catalog has a bad {0}: \"{1}\".", what, name));
}

void Validate(const ContentCatalog& catalog) {
    for (const CatalogBundle& bundle : catalog.bundles) {
        const bool plain = std::ranges::all_of(bundle.name, [](char c) { return c == '/' || IsPlainCharacter(c); });
        Require(plain && Core::IsContainedPath(bundle.name), "name", bundle.name);
        Require(bundle.size > 0 && bundle.size <= ContentCatalog::LargestBundle, "size", bundle.name);
        Require(IsHash(bundle.sha256), "hash", bundle.name);
    }
    for (const CatalogAsset& asset : catalog.assets) {
        Require(Core::IsContainedPath(asset.key), "key", asset.key);
        // The maximum of an empty list is undefined, so emptiness is tested first. With 3 bundles,
        // position 2 passes and 3 fails.
        Require(!asset.bundles.empty() && std::ranges::max(asset.bundles) < catalog.bundles.size(), "list of bundles",
                asset.key);
    }
}

}  // namespace

ContentCatalog ContentCatalog::Read(Core::ByteView file, Core::ByteView publicKey) {
    const std::string_view text = Core::AsText(file);
    const std::string_view signature = text.substr(0, SignatureDigits);
    // The first line break must come right after the digits. This also proves the text long enough
    // for the second substr below, which throws when it starts past the end.
    if (text.find('\n') != SignatureDigits || !IsHex(signature)) throw DeliveryError("This is no catalog.");

    const std::string_view body = text.substr(SignatureDigits + 1);
    if (!Core::Ed25519::Verify(publicKey, Core::AsBytes(body), Core::FromHex(signature))) {
        throw DeliveryError("The catalog's signature is wrong.");
    }
    auto catalog = Core::Json::Deserialize<ContentCatalog>(body);
    Validate(catalog);
    // A hash names a bundle's cached file, and is compared with those that the app computes.
    for (CatalogBundle& bundle : catalog.bundles) bundle.sha256 = Core::ToLower(bundle.sha256);
    return catalog;
}

Core::Bytes ContentCatalog::Write(Core::ByteView privateKey) const {
    // The last line break is signed too, since Read verifies everything after the first one.
    const std::string body = Core::Json::Serialize(*this) + '\n';
    return Core::ToBytes(Core::ToHex(Core::Ed25519::Sign(privateKey, Core::AsBytes(body))) + '\n' + body);
}

std::string HashOf(Core::ByteView bytes) { return Core::ToHex(Core::Sha256(bytes)); }

bool IsHash(std::string_view text) { return text.size() == 64 && IsHex(text); }

bool IsPlainCharacter(char character) {
    return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z') ||
           (character >= '0' && character <= '9') || character == '_' || character == '-' || character == '.';
}

}  // namespace Host
