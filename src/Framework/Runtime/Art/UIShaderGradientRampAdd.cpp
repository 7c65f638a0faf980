/*
 * Ties an image to a material: the start hook finds the image and assigns the material, and the
 * frame hook pushes the current field values into whatever material the image then holds.
 */
#include "Framework/Runtime/Art/UIShaderGradientRampAdd.h"

namespace Framework::Art {

VELKO_DESCRIBE(UIShaderGradientRampAdd, Host::Component) {
    VELKO_FIELDS(_Intensity, _RampScale, _RampOffset, _RampSpeed, _Angle, _GradientOffset, mat);
}

void UIShaderGradientRampAdd::OnStart() {
    m_image = Owner()->GetComponent<Host::Image>();
    // Without the clone, components that were given the same mat would overwrite each other's
    // values.
    if (m_image && mat) m_image->SetMaterial(SharesMaterial() ? mat : mat->Clone());
}

void UIShaderGradientRampAdd::OnFrame() {
    if (!m_image || !m_image->GetMaterial()) return;
    Host::Material& material = *m_image->GetMaterial();
    if (ShouldWriteFloats()) {
        material.SetFloat("_Intensity", _Intensity);
        material.SetFloat("_RampSpeed", _RampSpeed);
        material.SetFloat("_RampScale", _RampScale);
        material.SetFloat("_RampOffset", _RampOffset);
        material.SetFloat("_Angle", _Angle);
    }
    material.SetTextureOffset("_GradientRamp", _GradientOffset);
}

}  // namespace Framework::Art
