#pragma once

#include <string>

#include "core/io/File.h"
#include "core/reflection/Value.h"

namespace Pack {

/// Something that the packer was given will not do. The message names it.
struct InputError : Core::Error {
    InputError(const Core::Path& what, std::string_view why) : Error(Core::Format("{0}: {1}", what, why)) {}
};

/// The keys of one deployment.
struct Keys {
    [[nodiscard]] static Keys Make();

    /// Reads a file with the `PublisherSettings`.
    [[nodiscard]] static Keys Read(const Core::Path& file);

    /// Whoever has these can run code on every player's device.
    [[nodiscard]] Core::Value::Map PublisherSettings() const;

    /// What the app needs to check and to decrypt.
    [[nodiscard]] Core::Value::Map PlayerSettings() const;

    [[nodiscard]] Core::Bytes Encrypt(Core::ByteView code) const;

    Core::Bytes privateKey;
    std::string codeKey;
    std::string codeIv;
};

}  // namespace Pack
