/*
 * Turns the raw value into decimal text: 98304 reads as 1.5.
 */
#include "simulation/engine/FixedPoint.h"

#include "core/text/Format.h"

namespace Simulation {

std::string FixedPoint::ToString() const { return Core::ToText(static_cast<double>(RawValue) / RawOne, "0.#####"); }

}  // namespace Simulation
