/*
 * Describes the scene-loading component to the engine, with no fields listed.
 */
#include "Framework/Runtime/Basic/SceneModule/SceneManager.h"

namespace Framework::SceneModule {

VELKO_DESCRIBE(SceneManager, Host::Component) {}

}  // namespace Framework::SceneModule
