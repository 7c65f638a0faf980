#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "host/graphics/Texture.h"

namespace Framework::Logic::UI {

/// Packs rectangles into one bin by keeping the list of its maximal free rectangles. A placement searches that list,
/// and then prunes it in quadratic time. Of equally good places the first wins.
class UTexturePacker {
public:
    using Textures = std::span<const std::shared_ptr<Host::Texture>>;

    enum class FreeRectChoiceHeuristic : int32_t {
        RectBestShortSideFit,  ///< The least left over on the tighter side.
        RectBestLongSideFit,   ///< The least left over on the looser side.
        RectBestAreaFit,
        RectBottomLeftRule,    ///< The lowest top edge.
        RectContactPointRule,  ///< The most edge shared with the bin and with what is placed.
    };

    /// A place and its scores, of which smaller is better. It has no height when nothing fits.
    struct Candidate {
        Host::Rect rect;
        std::pair<int64_t, int64_t> score{std::numeric_limits<int64_t>::max(), std::numeric_limits<int64_t>::max()};
    };

    UTexturePacker(int32_t width, int32_t height, bool rotations) { Init(width, height, rotations); }
    void Init(int32_t width, int32_t height, bool rotations);

    /// All zeros, and no change, when it does not fit.
    Host::Rect Insert(int32_t width, int32_t height, FreeRectChoiceHeuristic method);

    /// Moves sizes from `rects` to their places in `dst`, always the best one first, until none of the rest fits.
    void Insert(std::vector<Host::Rect>& rects, std::vector<Host::Rect>& dst, FreeRectChoiceHeuristic method);

    [[nodiscard]] Candidate ScoreRect(int32_t width, int32_t height, FreeRectChoiceHeuristic method) const;
    void PlaceRect(const Host::Rect& node);

    /// The share of the bin that is taken.
    [[nodiscard]] float Occupancy() const;

    /// Lays the textures out in `texture`, which grows from `width` by `height` until they fit, and gives their places
    /// as fractions of it; a missing one gets all zeros. Padding lies to the right and above, where there is room.
    ///
    /// None when they do not fit, or a start size is not positive. The last attempt is at twice `maxSize`, though never
    /// beyond what a texture can be.
    [[nodiscard]] static std::optional<std::vector<Host::Rect>> PackTextures(Host::Texture& texture, Textures textures,
                                                                             int32_t width, int32_t height,
                                                                             int32_t padding, int32_t maxSize,
                                                                             bool forceSquareAtlas);

    int32_t binWidth = 0;
    int32_t binHeight = 0;
    bool allowRotations = false;
    std::vector<Host::Rect> usedRectangles;
    std::vector<Host::Rect> freeRectangles;

private:
    [[nodiscard]] Candidate Rate(const Host::Rect& node, const Host::Rect& free, FreeRectChoiceHeuristic method) const;
    [[nodiscard]] int64_t ContactPointScoreNode(const Host::Rect& node) const;
    bool SplitFreeNode(Host::Rect free, const Host::Rect& used);
    void PruneFreeList();
};

}  // namespace Framework::Logic::UI
