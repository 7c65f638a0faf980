#pragma once

#include "Framework/Runtime/Basic/PersistentData/PersistentDataBase.h"

namespace HotFix {

/// What the save database keeps of the player.
struct Profile final : Framework::PersistentDataBase {
    std::string CollectionName() const override { return "Profile"; }
    void OnCreate() override {}
    void OnInit() override {}

    int32_t launches = 0;
};
VELKO_DERIVED_RECORD(Profile, Framework::PersistentDataBase, launches)

}  // namespace HotFix
