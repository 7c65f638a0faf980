#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/skeleton/SkeletonData.h"

namespace Host {

/// One skeleton in the scene: its skin, what its slots hold, and its bones as they swing in scaled time. Like a
/// renderer it is state only. Without data, whatever needs that is a `NullReferenceError`.
class SkeletonAnimation final : public Component {
    VELKO_CLASS(SkeletonAnimation);

public:
    struct BonePose {
        Vector2 position;
        float rotation = 0;
    };

    [[nodiscard]] const SkeletonData& Data() const;

    /// Null leaves only the default skin. The slots keep what they hold until `SetSlotsToSetupPose`.
    [[nodiscard]] const std::shared_ptr<const Skin>& GetSkin() const { return m_skin; }
    void SetSkin(std::shared_ptr<const Skin> skin) { m_skin = std::move(skin); }
    void SetSkin(std::string_view skinName) { SetSkin(Data().FindSkin(skinName)); }

    /// Gives each slot its authored attachment, from the skin or else from the default skin.
    void SetSlotsToSetupPose();

    /// Null for an empty slot.
    [[nodiscard]] std::shared_ptr<Attachment> AttachmentOf(int32_t slot) const;

    /// Moves the animation on, and poses the bones.
    void Update(float seconds);

    /// In the space of its object, as of the last `Update`; none before the first.
    [[nodiscard]] std::optional<BonePose> PoseOf(int32_t bone) const;

    std::shared_ptr<SkeletonData> skeletonData;
    std::string initialSkinName;

private:
    void OnWake() override;
    void OnFrame() override;

    std::shared_ptr<const Skin> m_skin;
    std::vector<std::shared_ptr<Attachment>> m_slots;
    std::vector<BonePose> m_poses;
    float m_time = 0;
};

/// Keeps its object on a bone, late in each frame.
class BoneFollower final : public Component {
    VELKO_CLASS(BoneFollower);

public:
    /// Looks the bone up, as it does when it starts. Without a skeleton or a name it follows nothing.
    void Initialize();

    Ref<SkeletonAnimation> skeleton;
    std::string boneName;

private:
    void OnStart() override { Initialize(); }
    void OnLateFrame() override;

    std::optional<int32_t> m_bone;
};

/// Holds the outline of what a slot held when it was last initialised.
class BoundingBoxFollower final : public Component {
    VELKO_CLASS(BoundingBoxFollower);

public:
    /// As it does when it starts.
    void Initialize();

    [[nodiscard]] const std::vector<Vector2>& Outline() const { return m_outline; }

    Ref<SkeletonAnimation> skeleton;
    std::string slotName;

private:
    void OnStart() override { Initialize(); }

    std::vector<Vector2> m_outline;
};

}  // namespace Host
