/*
 * Answers look-ups from a map built out of the authored rows on first use, so a later change to
 * `m_curves` shows only after another `LoadAsset`.
 */
#include "Framework/Runtime/Basic/SceneGlobalManager/CurveScriptable.h"

namespace Framework {

VELKO_DESCRIBE(CurveScriptable, Host::Asset) { VELKO_FIELDS(m_curves); }

const Host::AnimationCurve* CurveScriptable::GetAnimationCurve(int32_t id) {
    if (!DicCurves) LoadAsset();
    return DicCurves->Find(id);
}

void CurveScriptable::LoadAsset() {
    DicCurves.emplace();
    for (const CurveData& row : m_curves) DicCurves->Set(row.m_id, row.m_curve);
}

}  // namespace Framework
