/*
 * Switches between images by the active state of their objects.
 */
#include "sdk/ui/Custom/ImageSwitcher.h"

#include <utility>

namespace Velko::UI::CN::Custom {

VELKO_DESCRIBE(ImageSwitcher, Host::Component) { VELKO_FIELDS(VImages); }

void ImageSwitcher::SetImageActive(int32_t index) {
    for (size_t i = 0; i < VImages.size(); ++i) {
        // Compares by value across signedness, so -1 matches no entry.
        if (VImages[i]) VImages[i]->Owner()->SetActive(std::cmp_equal(i, index));
    }
}

}  // namespace Velko::UI::CN::Custom
