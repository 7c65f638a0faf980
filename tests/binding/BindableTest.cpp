/*
 * Binds observable values to host controls and checks both directions: a changed value updates its
 * controls, and a player's input writes back into the value. The fixture collects a record of each
 * change along with the log, so the tests can compare their order. Further tests bind commands to
 * buttons and build view models whose fields are named through reflection. Targets that are null,
 * destroyed, repeated or unsupported must be logged and skipped without stopping the rest.
 */
#include <map>

#include "binding/BindingFixture.h"
#include "host/ui/Slider.h"

using namespace testing;
using namespace Velko::UI::CN;
using namespace Bind;

namespace {

class BindableTest : public BindingFixture {
protected:
    /// The switches of a control, and of its object, that are off; or else the text that it shows.
    static std::string OffIn(const Core::Value& target) {
        const auto component = target.AsRef<Host::Component>();
        const auto control = target.AsRef<Host::Selectable>();
        std::string off;
        // A component is judged by the object that owns it; a target that is not a component must
        // be a scene object itself.
        if (!(component ? component->Owner() : target.AsRef<Host::SceneObject>())->ActiveSelf()) off += "A";
        if (component && !component->Enabled()) off += "E";
        if (control && !control->Interactable()) off += "I";
        if (const auto toggle = target.AsRef<Host::Toggle>(); toggle && !toggle->IsOn()) off += "O";
        if (const auto text = target.AsRef<Host::Text>()) off += text->GetText();
        return off;
    }

    static Core::Value MakeControl(const std::string& type) {
        if (type == "SceneObject") return Host::SceneObject::Create(type);
        // The control's type is looked up by name at run time, so the name must be that of a type
        // in Host.
        const auto control =
            Host::SceneObject::Create(type)->AddComponent(*Core::Module::FindTypeAnywhere("Host." + type));
        // Starts switched on, so that an "O" in the result can only come from the binding.
        if (const auto toggle = control.As<Host::Toggle>()) toggle->SetIsOn(true);
        return control;
    }
};

TEST_F(BindableTest, ABoolDrivesExactlyThesePropertiesOfEachControl) {
    // What is off while the value is true, and while it is false: Active, Enabled, Interactable or On.
    // A property that is not listed changes nothing, and is warned of.
    using enum EBindPropertyType;
    // The text before the slash is what is off while the value is true, the rest while it is
    // false. "/A" is thus active only for true, and "A/" is the inverse.
    const std::pair<std::string, std::map<EBindPropertyType, std::string>> matrix[] = {
        {"SceneObject", {{Active, "/A"}, {InverseActive, "A/"}}},
        {"Toggle", {{Active, "/A"}, {IsOn, "/O"}, {Interactable, "/I"}, {Enable, "/E"}}},
        {"Button",
         {{Active, "/A"},
          {InverseActive, "A/"},
          {Interactable, "/I"},
          {InverseInteractable, "I/"},
          {Enable, "/E"},
          {InverseEnable, "E/"}}},
        {"Text", {{Active, "/A"}, {InverseActive, "A/"}, {Enable, "/E"}, {InverseEnable, "E/"}, {Text, "True/False"}}},
        {"Slider", {}},
    };
    for (const auto& [type, effects] : matrix) {
        for (const Core::Enumerator& named : EnumeratorsOf(Default)) {
            const auto property = static_cast<EBindPropertyType>(named.value);
            SCOPED_TRACE(Core::Format("{0} {1}", type, property));
            const Core::Value control = MakeControl(type);
            // Warnings pile up over the whole matrix, so only those added since this count belong
            // to the case.
            const size_t warned = Logged(Core::LogKind::Warning).size();
            BindableBool value(true);
            value.Binding(control, property, {});
            const std::string whileTrue = OffIn(control);
            value.SetValue(false);

            const bool driven = effects.contains(property);
            EXPECT_EQ(whileTrue + "/" + OffIn(control), driven ? effects.at(property) : "/");
            const auto warnings = Logged(Core::LogKind::Warning);
            // Binding and then changing an unsupported property must give two warnings in all.
            // Stopping here on a mismatch also keeps the next lines from reading the last of an
            // empty list.
            ASSERT_EQ(warnings.size() - warned, driven ? 0 : 2);
            if (driven) continue;
            // A control that supports nothing is reported with the type of the value, the others
            // with the name of the property.
            EXPECT_EQ(warnings.back(), Core::Format("数据绑定失败，当前不支持控件 Host.{0} 与 {1} 类型的数据绑定！",
                                                    type, effects.empty() ? "BindableBool" : named.name));
        }
    }
}

TEST_F(BindableTest, OnlyAChangeNotifiesAndAToggleWritesBackWhateverIsBound) {
    BindableBool value(true);
    // Sets the value that is already there, which must leave no record.
    value.SetValue(true);
    const auto toggle = MakeControl("Toggle").AsRef<Host::Toggle>();
    value.Binding(toggle, EBindPropertyType::Active, {});
    // The binding is for Active, yet switching the toggle writes false into the value, and that in
    // turn deactivates the object.
    toggle->SetIsOn(false);
    EXPECT_FALSE(toggle->Owner()->ActiveSelf());
    EXPECT_THAT(tracked, ElementsAre(R"(bindData  {"BindableBool":true})", R"(bindData  {"BindableBool":false})"));

    // A change made while the last is told has its own record, which comes first.
    tracked.clear();
    // The listener sets false while true is still being announced, so the inner change is recorded
    // before the outer one.
    value.OnValueChanged.Add([&](const bool& on) {
        if (on) value.SetValue(false);
    });
    value.SetValue(true);
    EXPECT_THAT(tracked, ElementsAre(R"(bindData  {"BindableBool":false})", R"(bindData  {"BindableBool":true})"));
}

TEST_F(BindableTest, EveryControlEndsWithTheValueThatAFieldHasCutShort) {
    const auto field = Spawn<Host::InputField>();
    const auto label = Spawn<Host::Text>();
    field->characterLimit = 3;
    BindableString text;
    text.Binding(field, {}, {});
    text.Binding(label, {}, {});
    // The field cuts the text to three characters and writes "abc" back while the change is still
    // under way. The label, bound after it, must end with "abc" as well.
    text.SetValue("abcdef");
    EXPECT_THAT((std::array{text.ToString(), field->GetText(), label->GetText()}), Each("abc"));
    text.SetValue(std::nullopt);
    EXPECT_THAT((std::array{field->GetText(), label->GetText()}), Each(""));
    // Each change of the field came inside the one it answers, and each record has its own change's value.
    EXPECT_THAT(tracked,
                ElementsAre(R"(bindData  {"BindableString":"abc"})", R"(bindData  {"BindableString":"abcdef"})",
                            R"(bindData  {"BindableString":""})", R"(bindData  {"BindableString":null})"));
}

TEST_F(BindableTest, BadTargetsAreLoggedAndDeadOnesSkipped) {
    BindableString text("a");
    const auto label = Spawn<Host::Text>();
    const Core::Value doomed = Spawn<Host::InputField>();
    text.Binding(doomed, {}, {});
    // The variable still refers to the destroyed control, which must be reported like a null
    // target.
    Host::DestroyNow(doomed.AsRef<Host::Component>());
    for (const Core::Value& target :
         Core::Value::List{nullptr, doomed, label, label, 5, label->Owner(), Spawn<Host::Slider>()}) {
        text.Binding(target, {}, {});
    }
    AllowError("");
    EXPECT_THAT(Logged(Core::LogKind::Error),
                ElementsAre("绑定的目标控件为空", "绑定的目标控件为空", "#Binding# 重复绑定", "不支持的控件类型",
                            StartsWith("不支持的控件类型:Host.SceneObject\nThe value BindableString cannot drive the "
                                       "Host.SceneObject (Default)"),
                            StartsWith("不支持的控件类型,path:Slider\nThe value BindableString cannot drive")));

    // A toggle's switch would lose the player's stance: the line says which value and which control.
    text.FieldName = "Stance";
    text.ModelName = "Camp";
    text.Binding(Spawn<Host::Toggle>(), EBindPropertyType::IsOn, {});
    EXPECT_THAT(Logged(Core::LogKind::Error).back(),
                HasSubstr("\nThe value Camp.Stance cannot drive the Host.Toggle (IsOn), nor hear what the "
                          "player does there"));
    // The same label may be bound again under another name, while the repeat in the loop above was
    // refused.
    text.Binding(label, {}, "other");
    text.SetValue("b");
    EXPECT_EQ(label->GetText(), "b");
    // Still a single line after another change, so the refused number is not tried again.
    EXPECT_THAT(Logged("不支持的控件类型:int32"), SizeIs(1));

    text.UnBinding(doomed, {}, {});
    text.UnBinding(label, EBindPropertyType::Text, "x");
    EXPECT_THAT(Logged("not found"), ElementsAre("UIPropertyBind not found: Text, Host.Text, x"));
    EXPECT_THAT(Logged("Existing bind: Default, "), SizeIs(5));
}

TEST_F(BindableTest, AListenerMayUnbindOrDestroyTheValueThatCallsIt) {
    const auto field = Spawn<Host::InputField>();
    const auto label = Spawn<Host::Text>();
    auto text = std::make_unique<BindableString>("a");
    // On "b" the listener unbinds the label, and on the next text it destroys the value whose
    // notification is still running. The last input then comes from a field with no value behind
    // it.
    text->OnValueChanged.Add([&](const auto& value) { value == "b" ? text->UnBinding(label, {}, {}) : text.reset(); });
    text->Binding(label, {}, {});
    text->Binding(field, {}, {});
    for (const char* typed : {"b", "c", "d"}) field->SetText(typed);
    // The label never shows "b", so listeners run before the bound controls are updated.
    EXPECT_EQ(label->GetText(), "a");
    EXPECT_EQ(text, nullptr);
}

class CountedCommand : public Command::UICommandBase {
    VELKO_CLASS(CountedCommand);

    // The count belongs to the object, so "run 1" for each of two clicks shows that a new one was
    // made each time.
    void OnExcute() override { Core::Console::Log(Core::Format("run {0}", ++m_runs)); }

    int m_runs = 0;
};
VELKO_DESCRIBE(CountedCommand, Command::UICommandBase) {}

TEST_F(BindableTest, ABindableCommandRunsANewObjectForEachClick) {
    const auto button = Spawn<Host::Button>();
    Command::BindableCommand<Command::IUICommand> command;
    command.Binding(button, {}, {});
    // Repeating the binding must not make a click run the command twice.
    command.Binding(button, {}, {});
    ExpectError("命令绑定失败，当前不支持控件 Host.Toggle 与 BindableCommand 类型的命令绑定！");
    command.Binding(Spawn<Host::Toggle>(), {}, {});
    ExpectError("name: command excute failed!: ");
    button->onClick();

    command.SetValue(std::make_shared<CountedCommand>());
    button->onClick();
    button->onClick();
    command.Unbind();
    button->onClick();
    EXPECT_THAT(Logged("run "), ElementsAre("run 1", "run 1"));
}

class Misnamed : public AbstractBindableType<int32_t> {
    VELKO_CLASS(Misnamed);

    int32_t m_number = 0;
};
// Describes ModelName as a number where a text is expected, so naming this field fails with a
// warning while the model is still made.
VELKO_DESCRIBE(Misnamed, AbstractBindableType<int32_t>) { type.Field("ModelName", &Misnamed::m_number); }

struct ShopModel : Model::UIViewModelBase {
    VELKO_CLASS(ShopModel);

    // Logs the names of a field, which shows that they are filled in before OnInit runs.
    void OnInit() override { Core::Console::Log("init " + Open.ModelName + "." + Open.FieldName); }

    BindableBool Open{true};
    // Left null, so creating the model must report the field and go on with the others.
    std::shared_ptr<BindableString> Title;
    Misnamed Odd;
    BindableString Hidden;
};
VELKO_DESCRIBE(ShopModel, Model::UIViewModelBase) {
    VELKO_FIELDS(Open, Title, Odd);
    // Marked as not public, so it gets no name but can still be bound by hand.
    VELKO_UI_FIELD(Hidden, Model::NonPublic());
}

TEST_F(BindableTest, AModelIsMadeAndNamedOnceAndCanLoseAllItsBindings) {
    EXPECT_EQ(models.CreateDataModel(Core::TypeOf<GameUIConfig>()), nullptr);
    EXPECT_TRUE(models.ContainedDataModel<GameUIConfig>());
    // Looking up a model does not create it.
    EXPECT_EQ(models.GetDataModel<ShopModel>(), nullptr);

    ExpectError("字段 'Title' 在 ShopModel 的实例中为空");
    const auto shop = models.CreateDataModel<ShopModel>();
    EXPECT_EQ(models.GetOrCreateModel<ShopModel>(), shop);
    EXPECT_THAT(Logged("init "), ElementsAre("init ShopModel.Open"));
    EXPECT_THAT(Logged(Core::LogKind::Warning), ElementsAre("Field 'Odd': 属性 'ModelName' 不存在或类型不匹配。"));
    EXPECT_EQ(shop->Hidden.FieldName, "");

    const auto field = Spawn<Host::InputField>();
    shop->Hidden.Binding(field, {}, {});
    shop->Open.Binding(field->Owner(), EBindPropertyType::Active, {});
    // Cuts both directions: the object then stays active although Open turns false, and the typed
    // text no longer reaches Hidden.
    models.ClearAllDataBinding();
    shop->Open.SetValue(false);
    field->SetText("typed");
    EXPECT_TRUE(field->Owner()->ActiveSelf());
    EXPECT_EQ(shop->Hidden.Value(), std::nullopt);
}

}  // namespace
