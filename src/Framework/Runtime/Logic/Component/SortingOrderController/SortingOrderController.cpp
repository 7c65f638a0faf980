/*
 * Writes the stored order to the renderer on both occasions, and does nothing when no renderer is
 * set.
 */
#include "Framework/Runtime/Logic/Component/SortingOrderController/SortingOrderController.h"

namespace Framework::Logic::Component {

VELKO_DESCRIBE(SortingOrderController, Host::Component) { VELKO_FIELDS(m_sortingOrder, m_render); }

void SortingOrderController::Sort() const {
    if (m_render) m_render->sortingOrder = m_sortingOrder;
}

}  // namespace Framework::Logic::Component
