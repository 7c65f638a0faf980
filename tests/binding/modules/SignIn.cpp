/*
 * Defines a sign-in screen whose controls are tied to a shared model and to commands. The
 * description of the screen gives each field its path in the scene, the model property it is bound
 * to and the command it runs. SubmitCommand fetches the model when it runs and logs its values,
 * while CloseCommand acts on the screen it was started from.
 */
#include "sdk/ui/Custom/PhoneVerifyCodeTool.h"
#include "sdk/ui/VelkoUI.h"

namespace Hub {

using namespace Velko::UI::CN;
using namespace Bind;

class SignInModel : public Model::UIViewModelBase {
    VELKO_CLASS(SignInModel);

public:
    BindableString Name{"guest"};
    BindableBool Agreed;
    BindableString Code;
};
VELKO_DESCRIBE(SignInModel, Model::UIViewModelBase) { VELKO_FIELDS(Name, Agreed, Code); }

class SubmitCommand : public Command::UICommandBase {
    VELKO_CLASS(SubmitCommand);

    void OnExcute() override {
        // Looked up on each run, so the command keeps no pointer to the model.
        const auto model = Model::VelkoViewModelModule::Get().GetDataModel<SignInModel>();
        Core::Console::Log(Core::Format("hub {0}: {1} submits [{2}] from [{3}]", EDITION, model->Name, model->Code,
                                        ExcutedFromTarget()));
    }
};
// There are no fields to list, but m_submit asks for this command by its name in a string.
VELKO_DESCRIBE(SubmitCommand, Command::UICommandBase) {}

// Has no description of its own: m_close refers to it by type.
class CloseCommand : public Command::UICommandBase {
    void OnExcute() override { Target()->CloseSelf(); }
};

class SignInScreen : public UILogicBase {
    VELKO_CLASS(SignInScreen);

    void OnOpen(const Arguments& args) override {
        Core::Console::Log(Core::Format("hub {0}: opened with {1}", EDITION, Core::Value(args)));
        AddEventListener("ping", Core::Bind(this, &SignInScreen::OnPing));
    }
    void OnPing(const std::string& /*key*/, const Core::Value& /*data*/) { Core::Console::Log("hub: ping"); }
    // Reached through the setter binding below, not through a field: the name "guest" gives
    // "Hello, guest".
    void SetName(const std::string& name) { m_greeting->SetText("Hello, " + name); }

    Host::Ref<Host::Text> m_greeting;
    Host::Ref<Host::InputField> m_name;
    Host::Ref<Host::Toggle> m_agree;
    Host::Ref<PhoneVerifyCodeTool> m_code;
    Host::Ref<Host::Button> m_submit;
    Host::Ref<Host::Button> m_close;
};

VELKO_DESCRIBE(SignInScreen, UILogicBase) {
    using enum EBindPropertyType;
    VELKO_UI_FIELD(m_greeting, InjectPath("Greeting"));
    // Names the model by a string, where the other bindings name it by type.
    VELKO_UI_FIELD(m_name, InjectPath("Name"), UIBindDataAttribute("InModel", "Name"));
    VELKO_UI_FIELD(m_agree, InjectPath("Agree"), UIBindData<SignInModel>("Agreed", IsOn));
    VELKO_UI_FIELD(m_code, InjectPath("Code"), UIBindData<SignInModel>("Code"), UICommandBinding<SubmitCommand>());
    // One model property drives two sides of the button, Interactable and Enable.
    VELKO_UI_FIELD(m_submit, InjectPath("Submit"), UIBindData<SignInModel>("Agreed", Interactable),
                   UIBindData<SignInModel>("Agreed", Enable), UICommandBindingAttribute("SubmitCommand"));
    VELKO_UI_FIELD(m_close, InjectPath("Close"), UICommandBinding<CloseCommand>());
    VELKO_UI_SETTER(SetName, DataLink<SignInModel>("Name"));
}

}  // namespace Hub
