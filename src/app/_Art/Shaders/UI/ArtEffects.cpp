/*
 * Describes the app's two effect classes along with their framework bases, listing `useForMask` as
 * a field.
 */
#include "app/_Art/Shaders/UI/ArtEffects.h"

VELKO_DESCRIBE(UIShaderGradientRampAdd, Framework::Art::UIShaderGradientRampAdd) { VELKO_FIELDS(useForMask); }
VELKO_DESCRIBE(VertIndexAsUV, Framework::Art::VertIndexAsUV) {}
