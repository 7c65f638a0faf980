/*
 * Poses a skeleton's bones frame by frame and lets other objects follow them. `OnWake` picks the
 * skin, fills the slots from it and poses the bones at time zero; after that `OnFrame` moves time
 * on and rebuilds the poses. `BoneFollower` reads them in the late frame, while
 * `BoundingBoxFollower` copies an outline only in `Initialize`.
 */
#include "host/skeleton/SkeletonAnimation.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "host/loop/Time.h"

namespace Host {

VELKO_DESCRIBE(SkeletonAnimation, Component) { VELKO_FIELDS(skeletonData, initialSkinName); }
VELKO_DESCRIBE(BoneFollower, Component) { VELKO_FIELDS(skeleton, boneName); }
VELKO_DESCRIBE(BoundingBoxFollower, Component) { VELKO_FIELDS(skeleton, slotName); }

const SkeletonData& SkeletonAnimation::Data() const {
    if (!skeletonData) throw Core::NullReferenceError(Core::Format("The skeleton of {0} has no data.", Name()));
    return *skeletonData;
}

void SkeletonAnimation::SetSlotsToSetupPose() {
    m_slots.clear();
    for (const SlotData& slot : Data().slots) {
        // Skins are keyed by slot number, which is the count of slots filled so far.
        const auto index = static_cast<int32_t>(m_slots.size());
        const auto own = m_skin ? m_skin->GetAttachment(index, slot.attachment) : nullptr;
        m_slots.push_back(own ? own : Data().DefaultSkin().GetAttachment(index, slot.attachment));
    }
}

std::shared_ptr<Attachment> SkeletonAnimation::AttachmentOf(int32_t slot) const {
    return slot >= 0 && slot < std::ssize(m_slots) ? m_slots[static_cast<size_t>(slot)] : nullptr;
}

void SkeletonAnimation::Update(float seconds) {
    m_time += seconds;
    m_poses.clear();
    for (const BoneData& bone : Data().bones) {
        // `SkeletonData::OnEnable` accepts only an earlier bone as parent, so the parent's pose is
        // already in `m_poses` and `value()` finds it.
        const BonePose parent = bone.parent.empty() ? BonePose() : PoseOf(Data().FindBone(bone.parent)).value();
        const float period = bone.swing.keys.empty() ? 0 : bone.swing.keys.back().time;
        // With a last key at 2, time 5 reads the curve at 1. A curve without length is read at 0,
        // as `fmod` by zero gives no number.
        const float swing = bone.swing.Evaluate(period > 0 ? std::fmod(m_time, period) : 0);
        // A parent at (1, 0) turned by 90 degrees takes a bone at (2, 0) to (1, 2).
        const Vector2 reach = FromEulerAngles({0, 0, parent.rotation}) * Vector3(bone.position, 0);
        m_poses.push_back({parent.position + reach, parent.rotation + bone.rotation + swing});
    }
}

std::optional<SkeletonAnimation::BonePose> SkeletonAnimation::PoseOf(int32_t bone) const {
    if (bone < 0 || bone >= std::ssize(m_poses)) return std::nullopt;
    return m_poses[static_cast<size_t>(bone)];
}

void SkeletonAnimation::OnWake() {
    if (!skeletonData) return;
    if (!initialSkinName.empty()) SetSkin(initialSkinName);
    SetSlotsToSetupPose();
    // Gives `PoseOf` an answer before the first frame.
    Update(0);
}

void SkeletonAnimation::OnFrame() {
    if (skeletonData) Update(Time::DeltaTime());
}

void BoneFollower::Initialize() {
    // Cleared first, so a failed look-up leaves no old bone to follow.
    m_bone.reset();
    if (skeleton && !boneName.empty()) m_bone = skeleton->Data().FindBone(boneName);
    OnLateFrame();
}

void BoneFollower::OnLateFrame() {
    const auto pose = skeleton && m_bone ? skeleton->PoseOf(*m_bone) : std::nullopt;
    if (!pose) return;
    const Transform& space = *skeleton->GetTransform();
    GetTransform()->SetPosition(space.TransformPoint({pose->position, 0}));
    GetTransform()->SetRotation(space.Rotation() * FromEulerAngles({0, 0, pose->rotation}));
}

void BoundingBoxFollower::Initialize() {
    m_outline.clear();
    if (!skeleton || slotName.empty()) return;
    if (const auto held = skeleton->AttachmentOf(skeleton->Data().FindSlot(slotName))) m_outline = held->boundingBox;
}

}  // namespace Host
