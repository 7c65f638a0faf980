#pragma once

#include "Framework/Runtime/Art/UIShaderGradientRampAdd.h"
#include "Framework/Runtime/Art/VertIndexAsUV.h"

// The app's own versions of two of the framework's effects. A template that gives the short name gets these.

/// Writes the floats only once, and the texture offset in every frame.
class UIShaderGradientRampAdd final : public Framework::Art::UIShaderGradientRampAdd {
    VELKO_CLASS(UIShaderGradientRampAdd);

public:
    bool useForMask = false;  ///< The image gets `mat` itself, and no copy.

private:
    [[nodiscard]] bool SharesMaterial() const override { return useForMask; }
    [[nodiscard]] bool ShouldWriteFloats() override { return !std::exchange(_hasInit, true); }

    bool _hasInit = false;
};

class VertIndexAsUV final : public Framework::Art::VertIndexAsUV {
    VELKO_CLASS(VertIndexAsUV);
};
