#pragma once

#include <memory>
#include <span>

#include "core/crypto/Aes.h"

/// AES in counter mode, for a stream in pieces of any size. Encrypting and decrypting are the same operation.
/// It and its counter belong to one thread at a time.
class CounterModeCryptoTransform {
public:
    /// The counter is one block, a big-endian number that is advanced in place for each block of key stream.
    /// Throws `ArgumentError` for a missing key, and for a counter that is missing or of another size.
    CounterModeCryptoTransform(Core::Bytes key, std::shared_ptr<Core::Bytes> counter);

    /// Transforms the input into the start of the output, which may be the same bytes, and gives the count.
    size_t TransformBlock(Core::ByteView input, std::span<uint8_t> output);
    [[nodiscard]] Core::Bytes TransformFinalBlock(Core::ByteView input);

private:
    void ExtendMask(size_t size);

    std::shared_ptr<Core::Bytes> _counter;
    Core::Aes _counterEncryptor;
    Core::Bytes _xorMask;  ///< Key stream not used yet.
};

/// Makes transforms that share one counter: each goes on where the last one left it.
class Aes128CounterMode {
public:
    /// Throws `ArgumentError` unless the counter has 16 bytes.
    explicit Aes128CounterMode(Core::Bytes counter);

    [[nodiscard]] CounterModeCryptoTransform CreateEncryptor(Core::Bytes key) const {
        return {std::move(key), _counter};
    }
    [[nodiscard]] CounterModeCryptoTransform CreateDecryptor(Core::Bytes key) const {
        return {std::move(key), _counter};
    }

    static constexpr size_t KeySize = 16;
    [[nodiscard]] static Core::Bytes GenerateKey() { return Core::RandomBytes(KeySize); }

private:
    std::shared_ptr<Core::Bytes> _counter;
};
