/*
 * Runs a sign-in screen whose classes live in a separately built module, so they are reached by
 * name and reflection and not as compiled types. LoadHub has to come first, then OpenSignIn, which
 * sets root; after that Control and ModelField reach the controls and the model. Input is
 * simulated on the controls, and the outcome is read from the model, the module's log lines and
 * the tracking records.
 */
#include "binding/BindingFixture.h"
#include "host/code/CodeRuntime.h"
#include "sdk/ui/Util/ReflectionUtil.h"

#include "support/Program.h"

using namespace testing;
using namespace Velko::UI::CN;

namespace {

class LoadedScreenTest : public BindingFixture {
protected:
    LoadedScreenTest() {
        const std::string label = R"("Text": {"style": {"fontSize": 70}})";
        // The class is given as text, so the screen can be configured before the module that
        // defines it is loaded. The row names are the paths that the tests look up later.
        Configure(1, "Hub.SignInScreen",
                  {Row("Greeting", 500, label), Row("Name", 300, label + R"(, "InputField": {"textComponent": "."})"),
                   Row("Agree", 100, R"("Image": {}, "Toggle": {})"), CodeWidget(-100),
                   Row("Submit", -300, R"("Image": {"color": "#40A040"}, "Button": {})"),
                   Row("Close", -500, R"("Image": {"color": "#A04040"}, "Button": {})")});
    }

    static void LoadHub(int edition) {
        // Edition 1 is BindingHub1.so and edition 2 is BindingHub2.so. Both are loaded under the
        // same module name, so the later one takes over from the earlier.
        const Core::Path file = ProgramFolder() / MODULE_FOLDER / Core::Format("BindingHub{0}.so", edition);
        Host::CodeRuntime::LoadModule("Zavuzizu2", Core::ReadFile(file));
    }

    void OpenSignIn() {
        ui.OpenPopupUI(1, {"from", 7});
        RunFrames(2);
        // Looked up anew after each opening, since closing a screen destroys its objects and
        // leaves the old root empty.
        root = ui.GetPopLayer()->Owner()->Find("Screen1");
    }

    template <class T>
    Host::Ref<T> Control(std::string_view path) {
        return root->Find(path)->GetComponent<T>();
    }

    template <class T>
    T& ModelField(std::string_view name) {
        // Needs the module loaded, an existing member name and the member's exact type as T. The
        // result refers into the model itself, so it stays usable after the screen has closed.
        const Core::Type& type = *Core::Module::FindTypeAnywhere("Hub.SignInModel");
        return *type.FindMember(name)->In(Core::Slot::Of(*models.GetDataModel(type))).As<T>();
    }

    Object root;
};

TEST_F(LoadedScreenTest, ValuesFlowBothWaysCommandsRunAndClosingLeavesOnlyTheModel) {
    LoadHub(1);
    OpenSignIn();
    // Weak, since a shared pointer would itself keep the closed screen alive and it could not
    // expire below.
    const std::weak_ptr screen = ui.AllUIs().At(1);
    auto& name = ModelField<Bind::BindableString>("Name");
    auto& agreed = ModelField<Bind::BindableBool>("Agreed");
    auto& code = ModelField<Bind::BindableString>("Code");
    EXPECT_THAT(PixelAt(Host::Vector2(2, 2)), IsColor("#203050"));
    EXPECT_THAT(PixelAt(Host::Vector2(267, 477)), IsColor("#203050"));
    EXPECT_EQ(Control<Host::Text>("Greeting")->GetText(), "Hello, guest");

    name.SetValue("Ad");
    EXPECT_EQ(Control<Host::InputField>("Name")->GetText(), "Ad");
    // The click gives the field the focus, so the typed "a" is added to "Ad" and flows back to the
    // model as "Ada".
    Click(root->Find("Name"));
    Type("a");
    EXPECT_EQ(name.Value(), "Ada");
    EXPECT_EQ(Control<Host::Text>("Greeting")->GetText(), "Hello, Ada");

    Click(root->Find("Submit"));  // Not yet agreed.
    Click(root->Find("Agree"));
    EXPECT_TRUE(agreed.Value());
    Click(root->Find("Submit"));
    Control<PhoneVerifyCodeTool>("Code")->SetFocusToInputField();
    RunFrames(2);
    // Four digits fill the four boxes, and completing the code submits without a button. That
    // submission is logged as "from []", the clicked one as "from [Host.Button]".
    Type("8642");
    VelkoEventDispatch::Send("ping");
    KeepPicture("SignIn");

    // The objects stand until the end of the frame, but nothing listens to them.
    Control<Host::Button>("Close")->onClick();
    EXPECT_FALSE(Control<Host::Button>("Submit")->onClick || Control<Host::Toggle>("Agree")->onValueChanged ||
                 Control<Host::InputField>("Name")->onValueChanged);
    EXPECT_FALSE(Control<PhoneVerifyCodeTool>("Code")->OnBeforCodeComplete ||
                 Control<PhoneVerifyCodeTool>("Code")->OnCodeComplete);
    EXPECT_EQ(name.BindingCount() + agreed.BindingCount() + code.BindingCount(), 0);
    EXPECT_FALSE(name.OnValueChanged || agreed.OnValueChanged || code.OnValueChanged);
    // The screen has closed, so this second ping must leave no line: the log below holds "hub:
    // ping" once.
    VelkoEventDispatch::Send("ping");
    RunFrame();
    EXPECT_TRUE(screen.expired());
    EXPECT_FALSE(root || ui.IsOpen(1));

    EXPECT_THAT(Logged("hub"),
                ElementsAre(R"(hub 1: opened with ["from",7])", "hub 1: Ada submits [] from [Host.Button]",
                            "hub 1: Ada submits [8642] from []", "hub: ping"));
    // Other records may stand among these, and their order is not compared. The typed code is
    // recorded only as "****".
    EXPECT_THAT(
        tracked,
        IsSupersetOf({R"(ui SignInScreen.Open {"action":"Open","name":"SignInScreen"})",
                      R"(bindData SignInModel {"Name":"Ada"})", R"(bindData SignInModel {"Code":"****"})",
                      R"(command SubmitCommand.Excute {"CommandName":"Hub.SubmitCommand"})", "ui SignInScreen null",
                      R"(ui SignInScreen.Close {"action":"Close","name":"SignInScreen"})"}));
    EXPECT_THAT(tracked, Each(Not(HasSubstr("8642"))));

    // The model has outlived the first screen, so the new controls start with its name and its
    // agreement.
    OpenSignIn();
    EXPECT_EQ(Control<Host::InputField>("Name")->GetText(), "Ada");
    EXPECT_TRUE(Control<Host::Toggle>("Agree")->IsOn());
    Click(root->Find("Close"));
    EXPECT_FALSE(root);
}

TEST_F(LoadedScreenTest, AModuleThatIsLoadedAgainSuppliesScreensModelsAndCommands) {
    ExpectError("获取类型 Model 失败！");
    EXPECT_EQ(ReflectionUtil::GetModelTypeInRunTimeAssemblies("Model"), nullptr);
    // The second round must give "guest2" and not "guest12", so edition 2 starts with a fresh
    // model. Had the old one stayed, the click on Agree would also have taken the agreement back.
    for (const int edition : {1, 2}) {
        LoadHub(edition);
        OpenSignIn();
        Click(root->Find("Name"));
        Type(Core::ToText(edition));
        Click(root->Find("Agree"));
        Click(root->Find("Submit"));
        // Closes the screen of this edition before the next edition is loaded.
        ui.ClearAllUI();
        RunFrame();
    }
    EXPECT_THAT(Logged("hub"), ElementsAre(StartsWith("hub 1: opened"), StartsWith("hub 1: guest1 submits"),
                                           StartsWith("hub 2: opened"), StartsWith("hub 2: guest2 submits")));
    EXPECT_EQ(ReflectionUtil::GetModelTypeInRunTimeAssemblies("Model")->FullName(), "Hub.SignInModel");
    // Here the class name is followed by the module's alias, which has ".Runtime" added to the
    // name that LoadHub passes.
    EXPECT_EQ(VelkoUIModule::CreateInstanceFromClassName("Hub.SignInScreen, Zavuzizu2.Runtime")->TypeName(),
              "SignInScreen");
}

}  // namespace
