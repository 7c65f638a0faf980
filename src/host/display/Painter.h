#pragma once

#include <map>
#include <memory>
#include <vector>

#include "host/graphics/DrawList.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace Host {

/// Draws lists with one renderer, and keeps that renderer's copies of the textures for as long as those live.
/// Grey is done on the pixels: a texture has a further copy for each saturation at which it is drawn.
class Painter {
public:
    /// Takes the renderer over. Null, for one that could not be made, is a `NotSupportedError`.
    explicit Painter(SDL_Renderer* renderer);

    /// Fills the renderer's whole output.
    void Paint(const DrawList& list);

    /// What has been painted and not yet presented.
    [[nodiscard]] std::shared_ptr<Texture> ReadPixels();

    /// Fills a texture with the software renderer, which needs no display.
    static void PaintInto(Texture& target, const DrawList& list);

    [[nodiscard]] SDL_Renderer* Renderer() const { return m_renderer.get(); }

private:
    struct Deleter {
        void operator()(SDL_Renderer* renderer) const;
        void operator()(SDL_Texture* texture) const;
    };

    struct Copy {
        std::weak_ptr<Texture> original;
        uint64_t version = 0;
        Vector2 size;
        std::unique_ptr<SDL_Texture, Deleter> texture;
    };

    /// For a painter that paints nothing else: each texture's copy is dropped after the last batch that draws it.
    void PaintOnce(const DrawList& list);
    /// Clears the output, and gives its height.
    float Begin(const DrawList& list);
    void PaintGuarded(const DrawList& list, const DrawList::Batch& batch, float height);
    void ReadInto(Texture& target);
    SDL_Texture* CopyOf(const std::shared_ptr<Texture>& texture, int32_t saturation);
    void PaintBatch(const DrawList& list, const DrawList::Batch& batch, float height);

    std::unique_ptr<SDL_Renderer, Deleter> m_renderer;
    std::map<std::pair<const Texture*, int32_t>, Copy> m_copies;
    std::vector<DrawList::Point> m_points;
    bool m_software = false;
};

}  // namespace Host
