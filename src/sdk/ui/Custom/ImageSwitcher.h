#pragma once

#include <vector>

#include "host/ui/Image.h"

namespace Velko::UI::CN::Custom {

/// Shows one image of a list.
class ImageSwitcher : public Host::Component {
    VELKO_CLASS(ImageSwitcher);

public:
    static constexpr int32_t IMAGE_SIZE = 4;

    /// An index outside the list hides them all.
    void SetImageActive(int32_t index);

    std::vector<Host::Ref<Host::Image>> VImages;
};

}  // namespace Velko::UI::CN::Custom
