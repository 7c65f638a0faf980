/*
 * Holds what the screens share: each listens for a change of screen size and then fits its layout
 * again, and can close itself through the view manager by its registered id.
 */
#include "Framework/Runtime/Basic/ViewModule/BaseViewModule.h"

#include "Framework/Runtime/Basic/ViewModule/ViewModuleManager.h"
#include "Framework/Runtime/GameApp.h"
#include "Framework/Runtime/Logic/Utility/Layout.h"

namespace Framework {

VELKO_DESCRIBE(BaseViewModule, Host::Component) {}

void BaseViewModule::RegisterEventBase(Host::Ref<EventSystemManager> manager) {
    manager->RegisterEvent(LocalMessageName::CC_ScreenSizeChange,
                           Core::Bind(this, &BaseViewModule::OnScreenSizeChange));
}

void BaseViewModule::UnRegisterEventBase(Host::Ref<EventSystemManager> manager) {
    // Binds afresh, so object, method and event must stay the same as in RegisterEventBase for the
    // two to match.
    manager->UnRegisterEvent(LocalMessageName::CC_ScreenSizeChange,
                             Core::Bind(this, &BaseViewModule::OnScreenSizeChange));
}

void BaseViewModule::OnScreenSizeChange(int32_t /*type*/, const std::shared_ptr<BaseEventArgs>& /*args*/) {
    Logic::Utility::SetForPadding(Owner()->GetOrAddComponent<Host::RectLayout>());
}

void BaseViewModule::CloseSelf() {
    if (GameApp::View->IsOpenedOrLoading(m_viewName)) GameApp::View->CloseView(m_viewName);
}

}  // namespace Framework
