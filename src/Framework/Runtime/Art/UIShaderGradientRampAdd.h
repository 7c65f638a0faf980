#pragma once

#include <memory>

#include "host/ui/Image.h"

namespace Framework::Art {

/// Gives the image on its object a copy of `mat`, and writes its fields into that in every frame.
class UIShaderGradientRampAdd : public Host::Component {
    VELKO_CLASS(UIShaderGradientRampAdd);

public:
    float _Intensity = 1;
    float _RampScale = 0;
    float _RampOffset = 0;
    float _RampSpeed = 0;
    float _Angle = 0;
    Host::Vector2 _GradientOffset;
    std::shared_ptr<Host::Material> mat;

protected:
    [[nodiscard]] virtual bool SharesMaterial() const { return false; }

    /// Asked in each frame in which there is a material. The texture offset is written whatever the answer.
    [[nodiscard]] virtual bool ShouldWriteFloats() { return true; }

private:
    void OnStart() override;
    void OnFrame() override;

    Host::Ref<Host::Image> m_image;
};

}  // namespace Framework::Art
