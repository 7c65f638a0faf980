#pragma once

#include <cstdint>
#include <memory>

#include "core/Bytes.h"
#include "host/graphics/Texture.h"

namespace Host {

/// The first Theora stream of an Ogg file, held compressed in memory and decoded from front to back. Other streams,
/// sound among them, are passed over.
class TheoraClip {
public:
    static constexpr uint32_t LargestSide = 4096;

    /// Checks every page. A file that is damaged, cut short or without pictures is a `FormatError`.
    explicit TheoraClip(Core::ByteView file);
    ~TheoraClip();

    /// In seconds.
    [[nodiscard]] double Length() const;

    /// Decodes up to the picture that shows at `time`, and answers whether that is a new one. An earlier time than
    /// before starts again from the front. A picture that cannot be decoded is a `FormatError`.
    bool Seek(double time);

    /// Stretches the picture last decoded over the whole texture.
    void DrawInto(Texture& target) const;

private:
    struct Decoder;

    std::unique_ptr<Decoder> m_decoder;
};

}  // namespace Host
