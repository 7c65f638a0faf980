/*
 * Works out how long a baked state lasts and which of its transitions is due, and turns a template
 * path into the path of its animator file through a process-wide table that is filled from stored
 * bytes.
 */
#include "FrameworkLockStep/Runtime/Animator/DeterministicAnimation/DeterministicAnimationUtils.h"

#include "Log/Runtime/VLog.h"

namespace Deterministic::Animation::DeterministicAnimationUtils {

FixedPoint Length(const DeterministicAnimationState& aniState) {
    if (aniState.clip) return aniState.clip->length / aniState.speed;
    VLog::Log("DeterministicAnimationUtils.Length aniState:[", aniState.stateName, "] clip is null");
    return {};
}

const DeterministicAnimationTransition* ReachTransition(const DeterministicAnimationState& aniState,
                                                        FixedPoint playTime) {
    const FixedPoint clipLength = aniState.clip ? aniState.clip->length : FixedPoint();
    for (const DeterministicAnimationTransition& transition : aniState.transitions) {
        // Dividing by the speed makes the exit time a fraction of the state's length. With a clip
        // of 2, a speed of 2 and an exit time of 0.5, the state lasts 1, and the test 0.5 / 2 >=
        // 0.5 / 2 first holds at a play time of 0.5.
        if (transition.hasExitTime && playTime / clipLength >= transition.exitTime / aniState.speed) return &transition;
    }
    return nullptr;
}

Tovel::Collections::OrderedDictionary<std::string, int32_t>& TemplatePathHashDic() {
    // Never deleted, so the table can still be used while other statics are destroyed.
    static auto& table = *new Tovel::Collections::OrderedDictionary<std::string, int32_t>;
    return table;
}

void DeSerializeTemplatePathHash(Core::ByteView bytes) {
    for (Core::BinaryReader reader(bytes); !reader.AtEnd();) {
        // The path is read in a statement of its own, because the order in which call arguments
        // are evaluated is not fixed.
        std::string path = reader.ReadString();
        TemplatePathHashDic().Set(std::move(path), reader.Read<int32_t>());
    }
}

std::string GetDataPath(const std::string& templatePath) {
    // The test is on the pointer, so a listed number of 0 is still used.
    const int32_t* listed = TemplatePathHashDic().Find(templatePath);
    return Core::Format("{0}{1}.bytes", BakePath, listed ? *listed : Tovel::Collections::HashOfText(templatePath));
}

}  // namespace Deterministic::Animation::DeterministicAnimationUtils
