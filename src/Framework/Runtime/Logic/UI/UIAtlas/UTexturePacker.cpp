/*
 * Packs rectangles into a bin by keeping a list of the largest free rectangles, which may overlap.
 * `ScoreRect` tries a size in each of them and `Rate` scores the fit, lower being better;
 * `PlaceRect` then cuts the chosen place out of the free list. `PackTextures` runs this on real
 * textures, starting again with a larger bin until all of them fit, and only then writes to the
 * target.
 */
#include "Framework/Runtime/Logic/UI/UIAtlas/UTexturePacker.h"

#include <algorithm>

#include "core/Numbers.h"

namespace Framework::Logic::UI {
namespace {

using Host::Rect;
using Heuristic = UTexturePacker::FreeRectChoiceHeuristic;

// Limits the value to 32 bits but returns 64, so that the products and differences made from it
// cannot overflow.
int64_t Whole(float value) { return Core::SaturatingCast<int32_t>(value); }

int64_t CommonIntervalLength(float start, float end, float otherStart, float otherEnd) {
    // The spans 0 to 10 and 6 to 20 share 4; spans that are apart would give a negative length and
    // count as 0.
    return std::max<int64_t>(Whole(std::min(end, otherEnd)) - Whole(std::max(start, otherStart)), 0);
}

bool IsContainedIn(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.Max().x <= outer.Max().x && inner.Max().y <= outer.Max().y;
}

/// Where a texture goes, with as much of its padding as there is room for. It has no height when there is none.
Rect Place(UTexturePacker& packer, const Host::Texture& texture, int32_t padding) {
    // For 30 by 30 with padding 2, it tries 32 by 32, 32 by 30, 30 by 32 and 30 by 30. A
    // successful `Insert` has already taken the padded room, though the result has the texture's
    // own size. That size is only right if the packer does not rotate.
    for (const auto& [paddingX, paddingY] : {std::pair(padding, padding), {padding, 0}, {0, padding}, {0, 0}}) {
        const Rect rect =
            packer.Insert(texture.Width() + paddingX, texture.Height() + paddingY, Heuristic::RectBestAreaFit);
        if (rect.height > 0) return {rect.x, rect.y, texture.Size().x, texture.Size().y};
    }
    return {};
}

// The packer is taken by value, so a failed attempt leaves nothing behind for the next. Textures
// without pixels get an empty rectangle, which keeps the indices in step.
std::optional<std::vector<Rect>> PlaceAll(UTexturePacker packer, UTexturePacker::Textures textures, int32_t padding) {
    std::vector<Rect> rects;
    for (const auto& texture : textures) {
        const bool hasPixels = texture && !texture->Pixels().empty();
        rects.push_back(hasPixels ? Place(packer, *texture, padding) : Rect());
        if (hasPixels && rects.back().height == 0) return std::nullopt;
    }
    return rects;
}

}  // namespace

void UTexturePacker::Init(int32_t width, int32_t height, bool rotations) {
    binWidth = width;
    binHeight = height;
    allowRotations = rotations;
    usedRectangles.clear();
    freeRectangles = {{0, 0, static_cast<float>(width), static_cast<float>(height)}};
}

Rect UTexturePacker::Insert(int32_t width, int32_t height, Heuristic method) {
    const Rect node = ScoreRect(width, height, method).rect;
    if (node.height > 0) PlaceRect(node);
    return node;
}

// Places the best fitting of all remaining sizes in each round, so `dst` is in order of placement,
// not of input. Placed sizes leave `rects`; what remains at the end did not fit.
void UTexturePacker::Insert(std::vector<Rect>& rects, std::vector<Rect>& dst, Heuristic method) {
    dst.clear();
    for (;;) {
        Candidate best;
        auto chosen = rects.end();
        for (auto size = rects.begin(); size != rects.end(); ++size) {
            const Candidate candidate = ScoreRect(Core::SaturatingCast<int32_t>(size->width),
                                                  Core::SaturatingCast<int32_t>(size->height), method);
            // A size that fits nowhere has the default score, which does not beat an equal one, so
            // `chosen` stays at the end and the loop stops.
            if (candidate.score >= best.score) continue;
            best = candidate;
            chosen = size;
        }
        if (chosen == rects.end()) return;
        PlaceRect(best.rect);
        dst.push_back(best.rect);
        rects.erase(chosen);
    }
}

UTexturePacker::Candidate UTexturePacker::ScoreRect(int32_t width, int32_t height, Heuristic method) const {
    Candidate best;
    if (width <= 0 || height <= 0) return best;
    const auto consider = [&](const Rect& free, Host::Vector2 size) {
        if (free.width < size.x || free.height < size.y) return;
        const Candidate candidate = Rate({free.x, free.y, size.x, size.y}, free, method);
        // On a tie the earlier free rectangle wins, and the upright position wins over the turned
        // one.
        if (candidate.score < best.score) best = candidate;
    };
    for (const Rect& free : freeRectangles) {
        consider(free, {width, height});
        if (allowRotations) consider(free, {height, width});
    }
    return best;
}

UTexturePacker::Candidate UTexturePacker::Rate(const Rect& node, const Rect& free, Heuristic method) const {
    const auto area = [](const Rect& rect) { return Whole(rect.width) * Whole(rect.height); };
    // The braces matter: given a list, `minmax` returns values, while with two arguments it would
    // return references to temporaries that are gone by the next line.
    const auto [shorter, longer] =
        std::minmax({Whole(free.width) - Whole(node.width), Whole(free.height) - Whole(node.height)});
    // Scores compare by their first number, then by the second. A node of 40 by 30 in a free 100
    // by 50 leaves 60 and 20: the short side rule gives (20, 60), the long side rule (60, 20) and
    // the area rule (3800, 20).
    switch (method) {
        case Heuristic::RectBestShortSideFit: return {node, {shorter, longer}};
        case Heuristic::RectBestLongSideFit: return {node, {longer, shorter}};
        case Heuristic::RectBestAreaFit: return {node, {area(free) - area(node), shorter}};
        case Heuristic::RectBottomLeftRule: return {node, {Whole(node.Max().y), Whole(node.x)}};
        // More contact is better, so the sum is negated to make the lowest score win.
        case Heuristic::RectContactPointRule: return {node, {-ContactPointScoreNode(node), 0}};
    }
    return {};
}

// Adds up how much of the node's outline touches the bin's edges or placed rectangles. A node of
// 30 by 20 in the corner at 0, 0 of a larger bin scores 20 + 30 = 50, and a neighbour along 15 of
// its right side adds 15.
int64_t UTexturePacker::ContactPointScoreNode(const Rect& node) const {
    const Host::Vector2 max = node.Max();
    int64_t score = 0;
    if (node.x == 0 || Whole(max.x) == binWidth) score += Whole(node.height);
    if (node.y == 0 || Whole(max.y) == binHeight) score += Whole(node.width);
    for (const Rect& used : usedRectangles) {
        if (used.x == max.x || used.Max().x == node.x)
            score += CommonIntervalLength(used.y, used.Max().y, node.y, max.y);
        if (used.y == max.y || used.Max().y == node.y)
            score += CommonIntervalLength(used.x, used.Max().x, node.x, max.x);
    }
    return score;
}

void UTexturePacker::PlaceRect(const Rect& node) {
    // `SplitFreeNode` appends the remaining pieces behind `count`; they cannot overlap the node
    // and need no test. After an erasure the next rectangle has moved to `index`, so only `count`
    // changes.
    for (size_t index = 0, count = freeRectangles.size(); index < count;) {
        if (SplitFreeNode(freeRectangles[index], node)) {
            freeRectangles.erase(freeRectangles.begin() + static_cast<std::ptrdiff_t>(index));
            --count;
        } else {
            ++index;
        }
    }
    PruneFreeList();
    usedRectangles.push_back(node);
}

// Takes `free` by value, because it comes from the very vector that grows here and a reference
// could be left dangling.
bool UTexturePacker::SplitFreeNode(Rect free, const Rect& used) {
    const Host::Vector2 freeMax = free.Max();
    const Host::Vector2 usedMax = used.Max();
    if (used.x >= freeMax.x || usedMax.x <= free.x || used.y >= freeMax.y || usedMax.y <= free.y) return false;
    // Each piece spans the full width or height, so pieces may overlap. Taking 40 by 30 from the
    // corner of a free 100 by 100 leaves 100 by 70 above and 60 by 100 beside it; the two without
    // area are dropped.
    for (const Rect& part :
         {Rect{free.x, free.y, free.width, used.y - free.y}, Rect{free.x, usedMax.y, free.width, freeMax.y - usedMax.y},
          Rect{free.x, free.y, used.x - free.x, free.height},
          Rect{usedMax.x, free.y, freeMax.x - usedMax.x, free.height}}) {
        if (part.width > 0 && part.height > 0) freeRectangles.push_back(part);
    }
    return true;
}

void UTexturePacker::PruneFreeList() {
    for (auto each = freeRectangles.begin(); each != freeRectangles.end();) {
        const bool redundant = std::ranges::any_of(
            freeRectangles, [&](const Rect& other) { return &other != &*each && IsContainedIn(*each, other); });
        // Erasing at once matters for equal rectangles: the first goes because the second contains
        // it, and the second then stays.
        each = redundant ? freeRectangles.erase(each) : each + 1;
    }
}

float UTexturePacker::Occupancy() const {
    int64_t used = 0;
    for (const Rect& rect : usedRectangles) used += Whole(rect.width) * Whole(rect.height);
    // With nothing placed, the early 0 also avoids dividing by the area of an empty bin.
    return used == 0 ? 0 : static_cast<float>(used) / static_cast<float>(int64_t{binWidth} * binHeight);
}

std::optional<std::vector<Rect>> UTexturePacker::PackTextures(Host::Texture& texture, Textures textures, int32_t width,
                                                              int32_t height, int32_t padding, int32_t maxSize,
                                                              bool forceSquareAtlas) {
    if (std::min(width, height) <= 0 || std::max(width, height) > Host::Texture::MaxSize) return std::nullopt;
    if (width > maxSize && height > maxSize) return std::nullopt;
    if (width > maxSize || height > maxSize) std::swap(width, height);
    if (forceSquareAtlas) width = height = std::max(width, height);

    auto rects = PlaceAll({width, height, false}, textures, std::clamp(padding, 0, Host::Texture::MaxSize));
    if (!rects) {
        (width <= height ? width : height) *= 2;
        // Each retry is squared: 4 by 4 doubles to 8 by 4, which the next call raises to 8 by 8.
        // The retries end with a fit, or when the checks at the top refuse the size.
        return PackTextures(texture, textures, width, height, padding, maxSize, true);
    }

    texture.Resize(width, height);
    const Host::Vector2 size = texture.Size();
    for (size_t index = 0; index < textures.size(); ++index) {
        Rect& rect = (*rects)[index];
        // Also skips the null textures, which have an empty rectangle, before they would be
        // dereferenced.
        if (rect.height == 0) continue;
        const Host::Texture& source = *textures[index];
        texture.CopyPixels(source, {0, 0, source.Width(), source.Height()}, static_cast<int32_t>(rect.x),
                           static_cast<int32_t>(rect.y));
        // The pixel position is needed for the copy, so it becomes a fraction only afterwards: x
        // 128 in a width of 512 turns into 0.25.
        rect = {rect.x / size.x, rect.y / size.y, rect.width / size.x, rect.height / size.y};
    }
    texture.Apply();
    return rects;
}

}  // namespace Framework::Logic::UI
