#pragma once

#include <chrono>
#include <span>

#include "core/Bytes.h"
#include "core/Delegate.h"

namespace Framework::SocketNet {

/// Cuts a stream into frames: a 16-bit id, a 16-bit body length, and the body, little-endian. Frames are handed on
/// where they lie, and what is left moves to the front. The buffer grows for a frame that does not fit, and never
/// shrinks.
class NetRecvBuffer {
public:
    using Clock = std::chrono::steady_clock;

    /// Gets the buffer and the offset of a whole frame, and answers whether to go on.
    using FrameHandler = Core::Delegate<bool(Core::ByteView bytes, int32_t startindex)>;

    /// Where the next read goes; never empty. What is left of earlier reads is first dropped, with an error line, when
    /// it is more than 4 s old or fills the buffer, as it can only behind a header of id 0, at which parsing stops.
    [[nodiscard]] std::span<uint8_t> Room(Clock::time_point now);

    /// Takes up the bytes that were read into the room.
    void OnRecvData(size_t readlength, Clock::time_point now, const FrameHandler& onFrame);

    /// The capacity.
    [[nodiscard]] size_t Length() const { return Bytes.size(); }

private:
    void CheckSize(size_t size);

    Core::Bytes Bytes = Core::Bytes(65'536);
    size_t DataLength = 0;
    Clock::time_point LastRecvData;
};

}  // namespace Framework::SocketNet
