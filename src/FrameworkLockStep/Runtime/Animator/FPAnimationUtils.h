#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/io/Binary.h"
#include "core/reflection/Reflection.h"
#include "simulation/engine/FixedCurve.h"

namespace Deterministic::Animation {

/// The content of the curve catalog, which is JSON.
struct FpCurveCatalog {
    std::vector<std::string> PathList;
};
VELKO_RECORD(FpCurveCatalog, PathList)

/// The files of baked curves. docs/formats.md has the layout.
namespace FPAnimationUtils {

inline constexpr std::string_view FpCurveDir = "Assets/_Resources/Bake/AnimationCurve/";
inline constexpr std::string_view FpCurveCatalogPath = "Assets/_Resources/Bake/AnimationCurve/catalog.json";
inline constexpr std::string_view FpCurvePath = "Assets/_Resources/Bake/AnimationCurve/{0}.bytes";

[[nodiscard]] std::string GetFpAnimationPath(int32_t id);

void Serialize(const Simulation::FixedCurve& curve, Core::BinaryWriter& writer);

/// A failure leaves the curve as it was.
void DeSerialize(Simulation::FixedCurve& curve, Core::BinaryReader& reader);

}  // namespace FPAnimationUtils
}  // namespace Deterministic::Animation
