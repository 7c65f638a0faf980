/*
 * Decodes a Theora stream from an Ogg file in memory. The constructor splits the file into
 * packets, three headers and then one for each frame, reads the headers and allocates a decoding
 * context. Seek feeds packets in order up to the wanted frame, starting over when that lies
 * behind, and DrawInto converts the context's current picture to RGB. The count of decoded frames
 * links them: it picks the next packet, and 0 means that there is nothing to draw.
 */
#include "host/video/TheoraClip.h"

#include <algorithm>
#include <optional>
#include <vector>

#include <theora/theoradec.h>

#include "core/Numbers.h"
#include "core/ScopeExit.h"

namespace Host {
namespace {

constexpr size_t HeaderPackets = 3;

void Require(bool holds, const char* otherwise) {
    if (!holds) throw Core::FormatError(otherwise);
}

bool BeginsTheora(const ogg_page& page) {
    const Core::ByteView body(page.body, static_cast<size_t>(page.body_len));
    return ogg_page_bos(&page) != 0 && Core::AsText(body).starts_with("\x80theora");
}

std::vector<Core::Bytes> ReadTheoraPackets(Core::ByteView file) {
    ogg_sync_state pages;
    ogg_sync_init(&pages);
    std::optional<ogg_stream_state> stream;
    // Runs on every way out, the exceptions of Require included. The stream is cleared only if it
    // was begun.
    const Core::ScopeExit release([&] {
        if (stream) ogg_stream_clear(&*stream);
        ogg_sync_clear(&pages);
    });
    char* buffer = ogg_sync_buffer(&pages, std::ssize(file));
    Require(buffer != nullptr, "The video is empty or too large.");
    std::ranges::copy(Core::AsText(file), buffer);
    ogg_sync_wrote(&pages, std::ssize(file));

    std::vector<Core::Bytes> packets;
    ogg_page page;
    // The whole file has been handed over, so 0, which asks for more data, means its end here. A
    // negative answer means that bytes had to be skipped to find a page.
    while (const int found = ogg_sync_pageout(&pages, &page)) {
        Require(found > 0, "The video is damaged, or no Ogg file.");
        if (!stream && BeginsTheora(page)) ogg_stream_init(&stream.emplace(), ogg_page_serialno(&page));
        // A page with another serial number is refused here, which is how sound and further
        // streams are passed over.
        if (!stream || ogg_stream_pagein(&*stream, &page) != 0) continue;
        ogg_packet packet;
        while (const int whole = ogg_stream_packetout(&*stream, &packet)) {
            Require(whole > 0, "A piece of the video is missing.");
            // The packet's bytes belong to the stream, which reuses its memory for later pages, so
            // they are copied.
            packets.emplace_back(packet.packet, packet.packet + packet.bytes);
        }
        if (ogg_page_eos(&page) != 0) return packets;
    }
    throw Core::FormatError(stream ? "The video is cut short." : "The file holds no Theora video.");
}

/// ITU-R BT.601, with 8 fraction bits.
Color32 FromYCbCr(int32_t y, int32_t cb, int32_t cr) {
    // The 128 is one half at 8 fraction bits, so the shift rounds to nearest. Luma 16 gives 128 >>
    // 8 = 0, and luma 235 gives 65390 >> 8 = 255, both with neutral chroma of 128.
    const auto channel = [luma = 298 * (y - 16) + 128](int32_t chroma) {
        return static_cast<uint8_t>(std::clamp((luma + chroma) >> 8, 0, 255));
    };
    return {channel(409 * (cr - 128)), channel(-100 * (cb - 128) - 208 * (cr - 128)), channel(516 * (cb - 128)), 255};
}

}  // namespace

struct TheoraClip::Decoder {
    Decoder() { th_info_init(&info); }

    ~Decoder() {
        th_decode_free(context);
        th_setup_free(setup);
        th_info_clear(&info);
    }

    [[nodiscard]] ogg_packet Packet(size_t index) {
        // The result points into the stored bytes and is valid as long as they are. Only the first
        // packet is flagged as the stream's beginning; -1 says that no granule position is known.
        return {packets[index].data(), std::ssize(packets[index]), index == 0, 0, -1, static_cast<int64_t>(index)};
    }

    void ReadHeaders() {
        th_comment comment;
        th_comment_init(&comment);
        const Core::ScopeExit release([&] { th_comment_clear(&comment); });
        for (size_t index = 0; index < HeaderPackets; ++index) {
            ogg_packet packet = Packet(index);
            Require(th_decode_headerin(&info, &comment, &setup, &packet) > 0, "The video's header is damaged.");
        }
    }

    void Rewind() {
        // The setup data is kept until the destructor because each new context is made from it.
        th_decode_free(std::exchange(context, th_decode_alloc(&info, setup)));
        Require(context != nullptr, "The video's header is damaged.");
        decoded = 0;
    }

    [[nodiscard]] size_t Frames() const { return packets.size() - HeaderPackets; }
    [[nodiscard]] double FramesPerSecond() const {
        return static_cast<double>(info.fps_numerator) / info.fps_denominator;
    }

    std::vector<Core::Bytes> packets;
    th_info info;
    th_setup_info* setup = nullptr;
    th_dec_ctx* context = nullptr;
    size_t decoded = 0;
};

TheoraClip::TheoraClip(Core::ByteView file) : m_decoder(std::make_unique<Decoder>()) {
    m_decoder->packets = ReadTheoraPackets(file);
    // Leaves at least one frame, without which the Frames() - 1 in Seek would wrap around.
    Require(m_decoder->packets.size() > HeaderPackets, "The video has no pictures.");
    m_decoder->ReadHeaders();
    const th_info& info = m_decoder->info;
    Require(
        std::min(info.pic_width, info.pic_height) > 0 && std::max(info.frame_width, info.frame_height) <= LargestSide,
        "The video's pictures are empty or too large.");
    m_decoder->Rewind();
}

TheoraClip::~TheoraClip() = default;

double TheoraClip::Length() const { return static_cast<double>(m_decoder->Frames()) / m_decoder->FramesPerSecond(); }

bool TheoraClip::Seek(double time) {
    Decoder& decoder = *m_decoder;
    const size_t wanted =
        std::min(Core::SaturatingCast<size_t>(time * decoder.FramesPerSecond()), decoder.Frames() - 1) + 1;
    if (wanted == decoder.decoded) return false;
    if (wanted < decoder.decoded) decoder.Rewind();
    while (decoder.decoded < wanted) {
        // No packet is skipped, since a frame may build on those before it. The count rises before
        // the check, so a packet that fails counts as passed.
        const ogg_packet packet = decoder.Packet(HeaderPackets + decoder.decoded++);
        Require(th_decode_packetin(decoder.context, &packet, nullptr) >= 0, "A picture of the video is damaged.");
    }
    return true;
}

void TheoraClip::DrawInto(Texture& target) const {
    th_ycbcr_buffer planes;
    if (m_decoder->decoded == 0 || th_decode_ycbcr_out(m_decoder->context, planes) != 0) return;
    const th_info& info = m_decoder->info;
    // 4:2:0 halves the colour planes both ways, 4:2:2 only across, and 4:4:4 not at all.
    const int32_t chromaShiftX = info.pixel_fmt == TH_PF_444 ? 0 : 1;
    const int32_t chromaShiftY = info.pixel_fmt == TH_PF_420 ? 1 : 0;
    const auto nearest = [](int32_t place, int32_t places, uint32_t start, uint32_t length) {
        // Samples at the middle of each target pixel: 2 places over a length of 8 read from 1 * 8
        // / 4 = 2 and 3 * 8 / 4 = 6.
        return static_cast<int32_t>(start) + (2 * place + 1) * static_cast<int32_t>(length) / (2 * places);
    };
    std::vector<int32_t> columns;
    for (int32_t x = 0; x < target.Width(); ++x)
        columns.push_back(nearest(x, target.Width(), info.pic_x, info.pic_width));

    auto pixel = target.Pixels().begin();
    // Rows run backwards, so the texture's first row in memory gets the bottom of the picture.
    for (int32_t y = target.Height() - 1; y >= 0; --y) {
        const int32_t row = nearest(y, target.Height(), info.pic_y, info.pic_height);
        const uint8_t* luma = planes[0].data + row * planes[0].stride;
        const uint8_t* blue = planes[1].data + (row >> chromaShiftY) * planes[1].stride;
        const uint8_t* red = planes[2].data + (row >> chromaShiftY) * planes[2].stride;
        for (const int32_t x : columns) *pixel++ = FromYCbCr(luma[x], blue[x >> chromaShiftX], red[x >> chromaShiftX]);
    }
    target.Apply();
}

}  // namespace Host
