#pragma once

#include <optional>
#include <vector>

#include "core/OrderedMap.h"
#include "host/assets/Asset.h"
#include "host/math/AnimationCurve.h"

namespace Framework {

struct CurveData {
    int32_t m_id = 0;
    Host::AnimationCurve m_curve;
};
VELKO_RECORD(CurveData, m_id, m_curve)

/// Authored curves by id.
class CurveScriptable : public Host::Asset {
    VELKO_CLASS(CurveScriptable);

public:
    /// Null for an unknown id. Of two rows with one id the later counts. Valid until the next `LoadAsset`.
    [[nodiscard]] const Host::AnimationCurve* GetAnimationCurve(int32_t id);

    /// Takes up the rows as they are now. The first look-up does this itself.
    void LoadAsset();

    std::vector<CurveData> m_curves;

private:
    std::optional<Core::OrderedMap<int32_t, Host::AnimationCurve>> DicCurves;
};

}  // namespace Framework
