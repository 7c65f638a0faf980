#pragma once

#include <vector>

#include "host/ui/MeshEffect.h"
#include "host/ui/Text.h"

namespace Framework::Logic::UI {

/// Gives the text on its object a gradient on each character, further spacing, and underlines. It counts on six
/// vertices for each character, and so stands before the effects that add copies. A change shows with the next mesh.
class CustomTextHelper final : public Host::MeshEffect {
    VELKO_CLASS(CustomTextHelper);

public:
    /// Characters from one to the other, both included, in either order.
    struct IndexRange {
        int32_t x = 0;
        int32_t y = 0;
    };

    void ModifyMesh(Host::VertexSet& mesh) override;

    bool useGradientColor = false;
    Host::Color32 gradientColor1{255, 255, 255, 255};  ///< Top left, top right, bottom left, bottom right.
    Host::Color32 gradientColor2{255, 255, 255, 255};
    Host::Color32 gradientColor3{255, 255, 255, 255};
    Host::Color32 gradientColor4{255, 255, 255, 255};

    bool useAlign = false;
    float wordSpace = 0;
    float lineSpace = 0;  ///< Upwards, so that lines move apart when it is negative.

    bool useUnderline = false;
    bool ignoreBreakSign = true;    ///< An underline stops before a line feed at its end.
    float lineHeight = 1.5F;        ///< Its thickness.
    bool lineHeightJustify = true;  ///< It is centred on the line's bottom, and does not hang from it.
    float lineOffset = 0;           ///< Lowers it, in pixels.
    Host::Color32 lineColor{255, 255, 255, 255};
    bool lineAlignToMiddle = false;  ///< It goes through the middle of the line.
    bool useCustomLineIndexArray = false;
    std::vector<IndexRange> customLineIndexArray;

private:
    void OnWake() override;
    void OnDestroy() override;

    /// Has the font hold the glyph whose solid middle underlines are drawn with.
    void RequestUnderlineGlyph() const { static_cast<void>(UnderlineGlyph()); }
    [[nodiscard]] std::optional<Host::Glyph> UnderlineGlyph() const;

    void ColorAndSpace(std::vector<Host::Vertex>& stream) const;
    void AddUnderlines(std::vector<Host::Vertex>& stream) const;
    void AddSegment(std::vector<Host::Vertex>& stream, size_t line, IndexRange range, Host::Vector2 uv) const;

    Host::Ref<Host::Text> text;
};
VELKO_RECORD(CustomTextHelper::IndexRange, x, y)

}  // namespace Framework::Logic::UI
