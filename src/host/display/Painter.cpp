#include "host/display/Painter.h"

#include <algorithm>

#include <SDL.h>
#include <glm/common.hpp>

#include "core/Console.h"
#include "core/Numbers.h"
#include "core/ScopeExit.h"

namespace Host {
namespace {

/// Saturation goes in this many steps, which bounds the copies of a texture that fades to grey.
constexpr int32_t FullSaturation = 16;

void Check(bool succeeded) {
    if (!succeeded) throw Core::NotSupportedError(Core::Format("Drawing failed: {0}", SDL_GetError()));
}

Color32 Saturated(Color32 color, int32_t saturation) {
    if (saturation == FullSaturation) return color;
    const int32_t grey = (color.r * 77 + color.g * 150 + color.b * 29) >> 8;
    const auto mix = [&](uint8_t value) {
        return static_cast<uint8_t>(grey + (value - grey) * saturation / FullSaturation);
    };
    return {mix(color.r), mix(color.g), mix(color.b), color.a};
}

/// Hands the renderer a texture's pixels as it wants them: top row first, a band of rows at a time, so that no second
/// whole picture is made. Transparent black would darken the edges of a shape when it is filtered, so it takes the
/// colour of a pixel around it that shows, the first of them in the order of `Pixels`.
void Upload(SDL_Texture* copy, const Texture& texture, int32_t saturation) {
    constexpr Color32 Clear{0, 0, 0, 0};
    constexpr int32_t BandBytes = 256 << 10;
    const int32_t width = texture.Width();
    const int32_t height = texture.Height();
    const Color32* const source = texture.Pixels().data();
    const int32_t bandRows = std::clamp(BandBytes / (width * int32_t{sizeof(Color32)}), 1, height);
    std::vector<Color32> band(static_cast<size_t>(width) * static_cast<size_t>(bandRows));
    for (int32_t top = 0; top < height; top += bandRows) {
        // The band's rows, counted from the bottom: [low, high).
        const int32_t high = height - top;
        const int32_t low = std::max(high - bandRows, 0);
        const auto uploaded = [&](int32_t x, int32_t y) { return band.data() + (high - 1 - y) * width + x; };
        for (int32_t y = low; y < high; ++y) std::copy_n(source + y * width, width, uploaded(0, y));

        // Most of a font's texture is clear, so each pixel that shows lends its colour to the clear ones around it,
        // here to those of the band. Lent in reverse order, the first one's colour is lent last.
        for (int32_t y = std::min(high, height - 1); y >= std::max(low - 1, 0); --y) {
            for (int32_t x = width - 1; x >= 0; --x) {
                const Color32 shown = source[y * width + x];
                if (shown.a == 0) continue;
                for (int32_t row = std::max(y - 1, low); row <= std::min(y + 1, high - 1); ++row) {
                    for (int32_t column = std::max(x - 1, 0); column <= std::min(x + 1, width - 1); ++column) {
                        if (source[row * width + column] == Clear)
                            *uploaded(column, row) = {shown.r, shown.g, shown.b, 0};
                    }
                }
            }
        }
        const auto rows = std::span(band).first(static_cast<size_t>(width) * static_cast<size_t>(high - low));
        if (saturation != FullSaturation) {
            for (Color32& pixel : rows) pixel = Saturated(pixel, saturation);
        }
        const SDL_Rect place{0, top, width, high - low};
        Check(SDL_UpdateTexture(copy, &place, rows.data(), width * int{sizeof(Color32)}) == 0);
    }
}

/// For pixels that a renderer wrote, top row first.
void TurnUpright(Texture& target) {
    const auto row = [&](int32_t y) { return target.Pixels().begin() + y * target.Width(); };
    for (int32_t y = 0; y < target.Height() / 2; ++y)
        std::swap_ranges(row(y), row(y + 1), row(target.Height() - 1 - y));
    target.Apply();
}

}  // namespace

void Painter::Deleter::operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
void Painter::Deleter::operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }

Painter::Painter(SDL_Renderer* renderer) : m_renderer(renderer) {
    SDL_RendererInfo info;
    Check(renderer && SDL_GetRendererInfo(renderer, &info) == 0);
    m_software = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

void Painter::Paint(const DrawList& list) {
    const float height = Begin(list);
    for (const DrawList::Batch& batch : list.batches) PaintGuarded(list, batch, height);
}

void Painter::PaintOnce(const DrawList& list) {
    const float height = Begin(list);
    std::map<const Texture*, size_t> lastUse;
    for (size_t index = 0; index < list.batches.size(); ++index) lastUse[list.batches[index].texture.get()] = index;
    for (size_t index = 0; index < list.batches.size(); ++index) {
        const DrawList::Batch& batch = list.batches[index];
        PaintGuarded(list, batch, height);
        if (lastUse[batch.texture.get()] != index) continue;
        std::erase_if(m_copies, [&](const auto& entry) { return entry.first.first == batch.texture.get(); });
    }
}

float Painter::Begin(const DrawList& list) {
    std::erase_if(m_copies, [](const auto& entry) { return entry.second.original.expired(); });
    int height = 0;
    SDL_GetRendererOutputSize(Renderer(), nullptr, &height);
    const Color32 background = Color32::From(list.background);
    SDL_SetRenderDrawColor(Renderer(), background.r, background.g, background.b, background.a);
    SDL_RenderClear(Renderer());
    SDL_SetRenderDrawBlendMode(Renderer(), SDL_BLENDMODE_BLEND);
    return static_cast<float>(height);
}

void Painter::PaintGuarded(const DrawList& list, const DrawList::Batch& batch, float height) {
    Core::Guarded([&] { PaintBatch(list, batch, height); });
}

void Painter::PaintBatch(const DrawList& list, const DrawList::Batch& batch, float height) {
    if (batch.texture && batch.texture->Pixels().empty()) return;
    const auto saturation = Core::RoundToEven<int32_t>(std::clamp(batch.saturation, 0.0F, 1.0F) * FullSaturation);
    const auto points = std::span(list.points).subspan(batch.firstPoint, batch.pointCount);
    m_points.assign(points.begin(), points.end());
    for (auto& [position, color, uv] : m_points) {
        position.y = height - position.y;
        uv.y = 1 - uv.y;
        color = Saturated(color, saturation);
        if (m_software) {
            // This renderer cuts both to whole pixels, which would open seams and shift glyphs. So they are rounded.
            position = glm::floor(position + 0.504F);
            if (batch.texture) uv += 0.01F / batch.texture->Size();
        }
        uv = glm::clamp(uv, 0.0F, 1.0F);
    }
    if (batch.clip) {
        const glm::ivec4 edges(batch.clip->x, height - batch.clip->Max().y, batch.clip->Size());
        const SDL_Rect clip{edges.x, edges.y, edges.z, edges.w};
        if (SDL_RectEmpty(&clip)) return;
        SDL_RenderSetClipRect(Renderer(), &clip);
    }
    const Core::ScopeExit unclip([&] {
        if (batch.clip) SDL_RenderSetClipRect(Renderer(), nullptr);
    });
    constexpr int Stride = sizeof(DrawList::Point);
    const DrawList::Point& first = m_points.at(0);
    Check(SDL_RenderGeometryRaw(Renderer(), batch.texture ? CopyOf(batch.texture, saturation) : nullptr,
                                &first.position.x, Stride, reinterpret_cast<const SDL_Color*>(&first.color), Stride,
                                &first.uv.x, Stride, static_cast<int>(batch.pointCount),
                                &list.indices[batch.firstIndex], static_cast<int>(batch.indexCount),
                                sizeof(int32_t)) == 0);
}

SDL_Texture* Painter::CopyOf(const std::shared_ptr<Texture>& texture, int32_t saturation) {
    Copy& copy = m_copies[{texture.get(), saturation}];
    if (copy.texture && copy.version == texture->Version()) return copy.texture.get();
    if (!copy.texture || copy.size != texture->Size()) {
        copy.texture.reset(SDL_CreateTexture(Renderer(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                             texture->Width(), texture->Height()));
        Check(copy.texture != nullptr);
        SDL_SetTextureBlendMode(copy.texture.get(), SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(copy.texture.get(), SDL_ScaleModeLinear);
    }
    copy.original = texture;
    copy.version = texture->Version();
    copy.size = texture->Size();
    Upload(copy.texture.get(), *texture, saturation);
    return copy.texture.get();
}

void Painter::ReadInto(Texture& target) {
    const SDL_Rect whole{0, 0, target.Width(), target.Height()};
    Check(SDL_RenderReadPixels(Renderer(), &whole, SDL_PIXELFORMAT_RGBA32, target.Pixels().data(),
                               whole.w * int{sizeof(Color32)}) == 0);
    TurnUpright(target);
}

std::shared_ptr<Texture> Painter::ReadPixels() {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(Renderer(), &width, &height);
    auto picture = std::make_shared<Texture>(width, height, TextureFormat::RGB24);
    ReadInto(*picture);
    return picture;
}

void Painter::PaintInto(Texture& target, const DrawList& list) {
    if (target.Pixels().empty()) return;
    // The renderer draws straight into the texture's pixels, top row first, which are then turned upright.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(target.Pixels().data(), target.Width(), target.Height(), 32,
                                           target.Width() * int{sizeof(Color32)}, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    Check(surface != nullptr);
    {
        Painter painter(SDL_CreateSoftwareRenderer(surface.get()));
        painter.PaintOnce(list);
        SDL_RenderFlush(painter.Renderer());
    }
    TurnUpright(target);
}

}  // namespace Host
