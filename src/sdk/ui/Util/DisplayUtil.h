#pragma once

#include <string>

#include "host/ui/Canvas.h"

namespace Velko::UI::CN::DisplayUtil {

inline constexpr Host::Vector2 DesignResolution{1080, 1920};

/// A new overlay that takes pointers, and is never smaller than the design either way.
Host::Ref<Host::Canvas> getUICanvasAndAddTo(std::string name, Host::Ref<Host::SceneObject> parent, int32_t oder);

void RefreshCanvasScaler(Host::Ref<Host::Canvas> canvas);

/// An empty handle is ignored.
void SetCanvasScalerDesignResolution(Host::Ref<Host::CanvasScaler> scaler);

}  // namespace Velko::UI::CN::DisplayUtil
