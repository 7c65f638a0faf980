#include "sdk/ui/Util/DisplayUtil.h"

namespace Velko::UI::CN::DisplayUtil {

Host::Ref<Host::Canvas> getUICanvasAndAddTo(std::string name, Host::Ref<Host::SceneObject> parent, int32_t oder) {
    const auto object = Host::SceneObject::Create(std::move(name), parent);
    const auto canvas = object->AddComponent<Host::Canvas>();
    canvas->renderMode = Host::RenderMode::ScreenSpaceOverlay;
    canvas->sortingOrder = oder;
    object->AddComponent<Host::GraphicRaycaster>();
    object->AddComponent<Host::CanvasScaler>()->screenMatchMode = Host::ScreenMatchMode::Expand;
    RefreshCanvasScaler(canvas);
    canvas->Fit();
    return canvas;
}

void RefreshCanvasScaler(Host::Ref<Host::Canvas> canvas) {
    SetCanvasScalerDesignResolution(canvas->Owner()->GetComponent<Host::CanvasScaler>());
}

void SetCanvasScalerDesignResolution(Host::Ref<Host::CanvasScaler> scaler) {
    if (scaler) scaler->referenceResolution = DesignResolution;
}

}  // namespace Velko::UI::CN::DisplayUtil
