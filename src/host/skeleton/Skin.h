#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "host/rendering/Renderer.h"

namespace Host {

/// What a slot of a skeleton can hold: a picture, flat or on a mesh, or an outline that draws nothing.
class Attachment final : public Asset {
    VELKO_CLASS(Attachment);

public:
    /// Gives an authored picture without a size that of its sprite.
    void OnEnable() override;

    /// A copy that shares the mesh.
    [[nodiscard]] std::shared_ptr<Attachment> Clone() const;

    /// A copy that shows another sprite, at that sprite's size.
    [[nodiscard]] std::shared_ptr<Attachment> RemappedTo(std::shared_ptr<Sprite> picture) const;

    std::shared_ptr<Sprite> sprite;
    Vector2 offset;  ///< From its bone.
    Vector2 size;
    std::shared_ptr<Mesh> mesh;
    std::vector<Vector2> boundingBox;
};

/// Attachments by slot and key. Skins share their attachments.
class Skin {
public:
    struct Repacked {
        std::shared_ptr<Skin> skin;
        std::shared_ptr<Material> material;
        std::shared_ptr<Texture> atlas;
    };

    explicit Skin(std::string skinName) : name(std::move(skinName)) {}

    /// Null when there is none.
    [[nodiscard]] std::shared_ptr<Attachment> GetAttachment(int32_t slot, const std::string& key) const;
    void SetAttachment(int32_t slot, std::string key, std::shared_ptr<Attachment> attachment);

    /// Takes the other's attachments in, over its own.
    void AddSkin(const Skin& other);
    void Clear() { m_attachments.clear(); }

    /// A copy whose pictures lie, `padding` pixels apart, in one new square texture, with a copy of `source` that shows
    /// it. Attachments that draw nothing are kept. Pictures that do not fit into `largestSide` are an
    /// `OutOfRangeError`.
    [[nodiscard]] Repacked Repack(const std::shared_ptr<Material>& source, int32_t largestSide, int32_t padding) const;

    std::string name;

private:
    std::map<std::pair<int32_t, std::string>, std::shared_ptr<Attachment>> m_attachments;
};

}  // namespace Host
