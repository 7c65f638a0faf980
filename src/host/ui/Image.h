#pragma once

#include <memory>

#include "host/graphics/Sprite.h"
#include "host/ui/Graphic.h"
#include "host/ui/Layout.h"

namespace Host {

enum class ImageType : int32_t {
    Simple,
    Sliced,  ///< The sprite's border keeps its size, and shrinks only where the rectangle is too small for it.
};
VELKO_ENUM(ImageType, Simple, Sliced)

/// Shows a sprite, one pixel of which is one unit; without a sprite, a rectangle of its colour.
class Image : public Graphic, public ILayoutElement {
    VELKO_CLASS(Image);

public:
    [[nodiscard]] const std::shared_ptr<Sprite>& GetSprite() const { return m_sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite);

    /// Shown in the sprite's place until it is null again. For the control that the image belongs to.
    void SetOverrideSprite(std::shared_ptr<Sprite> sprite);

    [[nodiscard]] ImageType Type() const { return m_type; }
    void SetType(ImageType type);

    /// Gives its rectangle the size of the sprite, if there is one.
    void SetNativeSize();

    [[nodiscard]] std::shared_ptr<Texture> MainTexture() const override;
    [[nodiscard]] float PreferredWidth() override { return Shown() ? Shown()->rect.width : 0; }
    [[nodiscard]] float PreferredHeight() override { return Shown() ? Shown()->rect.height : 0; }

protected:
    void OnPopulateMesh(VertexSet& mesh) override;

private:
    [[nodiscard]] const Sprite* Shown() const { return (m_overrideSprite ? m_overrideSprite : m_sprite).get(); }

    std::shared_ptr<Sprite> m_sprite;
    std::shared_ptr<Sprite> m_overrideSprite;
    ImageType m_type = ImageType::Simple;
};

}  // namespace Host
