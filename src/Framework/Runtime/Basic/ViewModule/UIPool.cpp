/*
 * Lists the scene component's three fields for the host's description.
 */
#include "Framework/Runtime/Basic/ViewModule/UIPool.h"

namespace Framework {

VELKO_DESCRIBE(UIPool, Host::Component) { VELKO_FIELDS(m_checkAssetsUI, m_netloadingUI, m_buttonAnimatorController); }

}  // namespace Framework
