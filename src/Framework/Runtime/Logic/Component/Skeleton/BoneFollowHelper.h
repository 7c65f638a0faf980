#pragma once

#include <string>

#include "host/scene/Component.h"

namespace Framework::Logic::Component {

class BoneFollowHelper final : public Host::Component {
    VELKO_CLASS(BoneFollowHelper);

public:
    /// Has the bone follower on its object follow `boneName` of the first skeleton among its parent's children.
    /// Without a parent or a follower it does nothing.
    void AutoSet() const;

    std::string boneName;
};

}  // namespace Framework::Logic::Component
