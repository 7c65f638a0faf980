/*
 * Describes just the authored rows of the three registers; their look-up maps are built from these
 * on demand.
 */
#include "Framework/Runtime/Logic/Component/ComponentRegister/ComponentRegister.h"

namespace Framework::Logic::Component {

VELKO_DESCRIBE(ComponentRegister, Host::Component) { VELKO_FIELDS(m_gameObjectDatas); }
VELKO_DESCRIBE(ComponentRegisterScriptable, Host::Component) { VELKO_FIELDS(m_gameObjectDatas); }
VELKO_DESCRIBE(SpriteRegister, Host::Component) { VELKO_FIELDS(m_datas); }

}  // namespace Framework::Logic::Component
