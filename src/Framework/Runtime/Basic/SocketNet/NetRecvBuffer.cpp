/*
 * Gathers a stream's bytes in one buffer and passes on each whole frame. A reader takes `Room`,
 * reads into it and reports the count to `OnRecvData`, which may grow or shift the buffer, so a
 * fresh room is needed for each read.
 */
#include "Framework/Runtime/Basic/SocketNet/NetRecvBuffer.h"

#include <cstring>

#include "Log/Runtime/VLog.h"
#include "core/io/Binary.h"

namespace Framework::SocketNet {

std::span<uint8_t> NetRecvBuffer::Room(Clock::time_point now) {
    if (DataLength == Bytes.size() || (DataLength > 0 && now - LastRecvData > std::chrono::seconds(4))) {
        DataLength = 0;
        VLog::LogError("因为接收数据超时，放弃部分脏数据！！！");
    }
    return std::span(Bytes).subspan(DataLength);
}

void NetRecvBuffer::OnRecvData(size_t readlength, Clock::time_point now, const FrameHandler& onFrame) {
    constexpr size_t headerSize = 4;
    LastRecvData = now;
    const size_t total = DataLength + readlength;
    size_t start = 0;
    // With 10 bytes held and a first body of 2, the frame ends at 6. If the next header, at 6,
    // announces a body of 8, its end is 18, so those 4 bytes wait for more.
    for (bool goOn = true; goOn && total - start >= headerSize;) {
        Core::BinaryReader header(std::span(Bytes).subspan(start, headerSize));
        if (header.Read<uint16_t>() == 0) break;
        const auto bodyLength = header.Read<uint16_t>();
        const size_t end = start + headerSize + bodyLength;
        if (end > total) {
            VLog::LogFormat("接收的数据包不完整，继续接收。 size={0} current = {1}", bodyLength, total);
            // A body of 65,535 needs 65,539 bytes, more than the initial 65,536; without growth it
            // could never complete.
            CheckSize(end);  // As far as the frame reaches now, although it will be moved to the front.
            break;
        }
        // The handler gets the old `start`, while `start` already stands behind the frame, so a
        // frame that ends the loop still counts as consumed.
        goOn = onFrame(std::span(Bytes).first(total), static_cast<int32_t>(std::exchange(start, end)));
    }
    DataLength = total - start;
    std::memmove(Bytes.data(), Bytes.data() + start, DataLength);
}

void NetRecvBuffer::CheckSize(size_t size) {
    if (Bytes.size() < size) Bytes.resize(size);
}

}  // namespace Framework::SocketNet
