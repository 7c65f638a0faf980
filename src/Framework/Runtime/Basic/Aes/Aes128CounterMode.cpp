/*
 * Combines data with a key stream by XOR, where the stream is the encryption of successive counter
 * values. TransformBlock uses up mask bytes from the front of _xorMask and has ExtendMask add more
 * when too few are left. What remains of a block serves the next call, so a stream may be cut
 * anywhere. The counter is shared by pointer, so one transform's progress moves the start of the
 * next.
 */
#include "Framework/Runtime/Basic/Aes/Aes128CounterMode.h"

#include <algorithm>
#include <functional>

#include "core/text/Format.h"

namespace {

void RequireOneBlock(const Core::Bytes& counter) {
    if (counter.size() == Core::Aes::BlockSize) return;
    throw Core::ArgumentError(Core::Format("Counter size must be same as block size (actual: {0}, expected: {1})",
                                           counter.size(), Core::Aes::BlockSize));
}

void Increment(Core::Bytes& counter) {
    // Carries from the last byte towards the first: 00 FF becomes 01 00, and a block of all FF
    // wraps to zero.
    for (auto digit = counter.rbegin(); digit != counter.rend(); ++digit) {
        if (++*digit != 0) return;
    }
}

}  // namespace

CounterModeCryptoTransform::CounterModeCryptoTransform(Core::Bytes key, std::shared_ptr<Core::Bytes> counter)
    : _counter(std::move(counter)),
      _counterEncryptor{.key = std::move(key), .mode = Core::Aes::Mode::Ecb, .padding = Core::Aes::Padding::None} {
    // The argument has been moved from by now, so the check reads the member.
    if (_counterEncryptor.key.empty()) throw Core::ArgumentNullError("key");
    if (!_counter) throw Core::ArgumentNullError("counter");
    RequireOneBlock(*_counter);
}

size_t CounterModeCryptoTransform::TransformBlock(Core::ByteView input, std::span<uint8_t> output) {
    if (output.size() < input.size()) throw Core::ArgumentError("The output is shorter than the input.");
    if (_xorMask.size() < input.size()) ExtendMask(input.size());
    std::transform(input.begin(), input.end(), _xorMask.begin(), output.begin(), std::bit_xor<uint8_t>());
    // Drops the bytes just used, so that no part of the key stream covers two pieces of data.
    _xorMask.erase(_xorMask.begin(), _xorMask.begin() + std::ssize(input));
    return input.size();
}

Core::Bytes CounterModeCryptoTransform::TransformFinalBlock(Core::ByteView input) {
    Core::Bytes output(input.size());
    TransformBlock(input, output);
    return output;
}

/// Adds as few blocks as make the mask that long, in one call of the cipher.
void CounterModeCryptoTransform::ExtendMask(size_t size) {
    Core::Bytes counters;
    // With 6 bytes left and 20 wanted, one block is added, since 6 + 16 = 22. The counter steps
    // after each copy, so the first block uses its given value and it ends on the next unused one.
    for (; _xorMask.size() + counters.size() < size; Increment(*_counter))
        counters.insert(counters.end(), _counter->begin(), _counter->end());
    const Core::Bytes blocks = _counterEncryptor.Encrypt(counters);
    _xorMask.insert(_xorMask.end(), blocks.begin(), blocks.end());
}

Aes128CounterMode::Aes128CounterMode(Core::Bytes counter)
    : _counter(std::make_shared<Core::Bytes>(std::move(counter))) {
    RequireOneBlock(*_counter);
}
