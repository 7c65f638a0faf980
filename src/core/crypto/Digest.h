#pragma once

#include <memory>

#include "core/Bytes.h"

namespace Core {

/// A digest of bytes that arrive piece by piece.
class Digest {
public:
    enum class Algorithm { Md5, Sha256 };

    explicit Digest(Algorithm algorithm);
    Digest(Digest&&) noexcept;
    Digest& operator=(Digest&&) noexcept;
    ~Digest();

    void Add(ByteView bytes);

    /// Ends the digest; nothing can be added afterwards.
    [[nodiscard]] Bytes Finish();

private:
    struct Context;
    std::unique_ptr<Context> m_context;
};

[[nodiscard]] Bytes Md5(ByteView bytes);
[[nodiscard]] Bytes Sha256(ByteView bytes);

}  // namespace Core
