#pragma once

#include <optional>
#include <string>

#include "host/graphics/TextGenerator.h"
#include "host/ui/Graphic.h"
#include "host/ui/Layout.h"

namespace Host {

/// Shows a text, with glyphs drawn for the canvas's scale and set on whole pixels.
///
///     "Text": { "text": "Start", "color": "#FFE080", "style": { "fontSize": 48, "alignment": "MiddleCenter" } }
class Text : public Graphic, public ILayoutElement {
    VELKO_CLASS(Text);

public:
    [[nodiscard]] const std::string& GetText() const { return m_text; }
    virtual void SetText(std::string text);

    [[nodiscard]] const TextStyle& Style() const { return m_style; }
    void SetStyle(const TextStyle& style);

    /// What the text is set with now: its style, colour and rectangle, and the canvas's scale.
    [[nodiscard]] TextSettings GetGenerationSettings() const;
    [[nodiscard]] float PixelsPerUnit() const;

    /// Has the characters and lines of the last mesh.
    [[nodiscard]] const TextGenerator& Generator() const { return m_generator; }

    /// The width of its longest line if none wrapped, and the height of all its lines; both at `fontSize`.
    [[nodiscard]] float PreferredWidth() override;
    [[nodiscard]] float PreferredHeight() override;

    [[nodiscard]] std::shared_ptr<Texture> MainTexture() const override;
    [[nodiscard]] bool IsMeshStale(const Rect& rect, float pixelsPerUnit) const override;
    void Draw(DrawList& list, Matrix toScreen, float alpha) const override;

protected:
    void OnPopulateMesh(VertexSet& mesh) override;

    // The two steps of `OnPopulateMesh`, for a subclass that tries several settings.

    const TextGenerator& Generate(const TextSettings& settings);
    void AddGeneratedQuads(VertexSet& mesh) const;

private:
    void SetContentDirty();

    std::string m_text;
    TextStyle m_style;
    TextGenerator m_generator;
    uint32_t m_fontRestarts = 0;
    std::optional<float> m_preferredWidth;
    std::optional<Vector2> m_measuredBox;  ///< A width, and the height that was measured at it.
};

}  // namespace Host
