#include "Framework/Runtime/Basic/ViewModule/BaseViewModule.h"
#include "Framework/Runtime/Logic/UI/CustomText.h"
#include "Profile.h"

namespace HotFix {

/// Opened with the `Profile`.
class HomeView final : public Framework::BaseViewModule {
    VELKO_CLASS(HomeView);

public:
    void OnOpen(const Core::Value& data) override {
        m_launches->SetText(Core::Format("Launch {0}", data.As<Profile>().launches));
    }

    void OnCreate(const Core::Value&) override {}
    void OnClose() override {}
    void OnDelete() override {}
    void OnUpdate(float, float) override {}
    void RegisterEvents(Host::Ref<Framework::EventSystemManager>) override {}
    void UnRegisterEvents(Host::Ref<Framework::EventSystemManager>) override {}

private:
    Host::Ref<Framework::Logic::UI::CustomText> m_launches;
};

VELKO_DESCRIBE(HomeView, Framework::BaseViewModule) { VELKO_FIELDS(m_launches); }

}  // namespace HotFix
