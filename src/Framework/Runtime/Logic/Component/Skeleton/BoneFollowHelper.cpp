/*
 * Connects a bone follower to a skeleton near it in the scene, when asked to.
 */
#include "Framework/Runtime/Logic/Component/Skeleton/BoneFollowHelper.h"

#include "host/skeleton/SkeletonAnimation.h"

namespace Framework::Logic::Component {

VELKO_DESCRIBE(BoneFollowHelper, Host::Component) { VELKO_FIELDS(boneName); }

void BoneFollowHelper::AutoSet() const {
    const auto follower = Owner()->GetComponent<Host::BoneFollower>();
    if (!follower || !Owner()->Parent()) return;
    // The children include this object itself, so its own skeleton can be the one found.
    for (const auto& sibling : Owner()->Parent()->Children()) {
        if (const auto skeleton = sibling->GetComponent<Host::SkeletonAnimation>()) {
            follower->skeleton = skeleton;
            break;
        }
    }
    // Without any skeleton the follower keeps the one it had, and is still initialized.
    follower->boneName = boneName;
    follower->Initialize();
}

}  // namespace Framework::Logic::Component
