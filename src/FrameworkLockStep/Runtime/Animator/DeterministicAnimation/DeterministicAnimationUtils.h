#pragma once

#include <string>
#include <string_view>

#include "FrameworkLockStep/Runtime/Animator/DeterministicAnimation/DeterministicAnimationState.h"
#include "FrameworkLockStep/Runtime/Tovel.Collections/OrderedDictionary.h"

namespace Deterministic::Animation::DeterministicAnimationUtils {

inline constexpr std::string_view BakePath = "Assets/_Resources/Bake/Animation/";

/// The clip's length over the state's speed; 0 at speed 0. A state without a clip logs, and has length 0.
[[nodiscard]] FixedPoint Length(const DeterministicAnimationState& aniState);

/// The first transition whose exit time is reached, or null. Both sides of that test are cut quotients, so an exit time
/// at the very end can be lost; peers lose it too.
[[nodiscard]] const DeterministicAnimationTransition* ReachTransition(const DeterministicAnimationState& aniState,
                                                                      FixedPoint playTime);

/// The numbers in the names of the animator files, by template. One table for the process, without a lock.
[[nodiscard]] Tovel::Collections::OrderedDictionary<std::string, int32_t>& TemplatePathHashDic();

/// Adds the entries of a stored table, a later one replacing an earlier. When the bytes end inside an entry, those
/// before it stay.
void DeSerializeTemplatePathHash(Core::ByteView bytes);

/// The asset path of a template's animator file. A template that the table lacks goes by its `HashOfText`.
[[nodiscard]] std::string GetDataPath(const std::string& templatePath);

}  // namespace Deterministic::Animation::DeterministicAnimationUtils
