#pragma once

#include <memory>
#include <vector>

#include "host/ui/Graphic.h"

// Three ways to draw graphics grey, by giving them a material that the component makes on first use. Targets that are
// destroyed are skipped, and so are all of them when the material's shader is missing.

/// Greys every image below it, inactive ones too, except on objects that are tagged "GrayIgnore".
class UIButtonGray : public Host::Component {
    VELKO_CLASS(UIButtonGray);

public:
    void SetUIGray();

    /// Gives the targets the default look, not the materials that they had.
    void Recovery();
    void FindGraphic();
    std::shared_ptr<Host::Material> GetGrayMat();

    std::vector<Host::Ref<Host::Graphic>> m_targets;  ///< Found by itself while this is empty.
    bool m_isGray = false;

private:
    void SetMaterials(const std::shared_ptr<Host::Material>& material);

    std::shared_ptr<Host::Material> m_grayMat;
};

namespace Framework::Logic::UI {

/// Greys one graphic.
class UIGray : public Host::Component {
    VELKO_CLASS(UIGray);

public:
    void SetUIGray();
    void Recovery();
    std::shared_ptr<Host::Material> GetGrayMat();

    Host::Ref<Host::Graphic> m_target;
    std::shared_ptr<Host::Material> m_defalutMat;  ///< What `Recovery` gives it.

private:
    std::shared_ptr<Host::Material> m_grayMat;
};

/// Greys every graphic on the active objects below it, texts too.
class UIGrays : public Host::Component {
    VELKO_CLASS(UIGrays);

public:
    void SetUIGray();
    void Recovery();
    void FindGraphic() { m_targets = Owner()->GetComponentsInChildren<Host::Graphic>(); }
    std::shared_ptr<Host::Material> GetGrayMat();

    std::vector<Host::Ref<Host::Graphic>> m_targets;  ///< Found by `SetUIGray` while this is empty.
    bool m_isGray = false;

private:
    std::shared_ptr<Host::Material> m_grayMat;
};

}  // namespace Framework::Logic::UI
