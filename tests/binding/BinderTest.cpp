/*
 * Opens small hand-described screens and checks how their members are injected, bound to view
 * models, given commands and linked to setters. Open configures a screen type as id 1 with one
 * child called Button, runs a frame and hands back the live screen. The tests then change the Data
 * or Menu model, click the button or close the screen, and read the effect from fields and from
 * the log. A description is read while its screen opens, so a bad one shows up as log lines and
 * not as a failed build.
 */
#include "binding/BindingFixture.h"
#include "sdk/ui/Bind/InjectUtil.h"

using namespace Velko::UI::CN;
using namespace Bind;
using testing::ElementsAre;

namespace {

// One level of inheritance too many: a member of this type is refused as no BindableType, although
// BindableString itself can be bound.
struct Indirect : BindableString {};
struct Count : AbstractBindableType<int32_t> {};

struct Data : Model::UIViewModelBase {
    VELKO_CLASS(Data);

    // Text that a link into an int32_t setter has to convert: "12" arrives as 12, while "twelve"
    // cannot be converted and is logged.
    BindableString Text{"12"};
    Count Number;
    // Starts null. Opening a screen that is bound to it fills it in.
    std::shared_ptr<BindableBool> Late;
    Core::Value Plain;
    Indirect Derived;
};
VELKO_DESCRIBE(Data, Model::UIViewModelBase) {
    VELKO_FIELDS(Text, Number, Plain, Derived);
    VELKO_UI_FIELD(Late, Model::NonPublic());
}

struct Failing : Command::UICommandBase {
    // The throw does not escape the click: it ends as the warning "RunCommand[Failing] failed：no
    // luck".
    void OnExcute() override { throw Core::Error("no luck"); }
};

/// Every member up to `good` is unfit in one way.
struct Unfit : UILogicBase {
    VELKO_CLASS(Unfit);

    [[nodiscard]] int32_t Getter() const { return 0; }
    // Keeps each delivered value and not just the latest, so that a repeated or a missing delivery
    // can be told apart.
    void SetNumber(int32_t number) { numbers.push_back(number); }

    int32_t injected = 0, bound = 0, commanded = 0, linked = 0;
    Host::Ref<Host::Button> noModel, notModel, noField, noBase, indirect, missing, noCommand, notCommand, abstract,
        good;
    Host::Ref<Host::Image> picture;
    std::vector<int32_t> numbers;
};
VELKO_DESCRIBE(Unfit, UILogicBase) {
    // The path matches the child that Open adds, so a control with it is injected and can fail
    // only in a later stage.
    const auto button = InjectPath("Button");
    VELKO_UI_FIELD(injected, button);
    VELKO_UI_FIELD(bound, UIBindData<Data>("Text"));
    VELKO_UI_FIELD(noModel, button, UIBindDataAttribute("Nowhere", "Text"));
    VELKO_UI_FIELD(notModel, button, UIBindData<GameUIConfig>("ID"));
    VELKO_UI_FIELD(noField, button, UIBindData<Data>("Nothing"));
    VELKO_UI_FIELD(noBase, button, UIBindData<Data>("Plain"));
    VELKO_UI_FIELD(indirect, button, UIBindData<Data>("Derived"));
    // Nothing is injected here, and the data stage and the command stage each report the null, so
    // this one member yields two refusals.
    VELKO_UI_FIELD(missing, InjectPath("Nowhere"), UIBindData<Data>("Text"), UICommandBinding<Failing>());
    VELKO_UI_FIELD(commanded, UICommandBinding<Failing>());
    VELKO_UI_FIELD(noCommand, button, UICommandBindingAttribute("UICommandBase"));
    VELKO_UI_FIELD(notCommand, button, UICommandBinding<Data>());
    VELKO_UI_FIELD(abstract, button, UICommandBinding<Command::UICommandBase>());
    // The child carries an Image beside its Button, so the injection succeeds and only the command
    // is refused.
    VELKO_UI_FIELD(picture, button, UICommandBinding<Failing>());
    type.Property("Getter", &Unfit::Getter, nullptr, DataLink<Data>("Text"));
    VELKO_UI_FIELD(linked, DataLink<Data>("Text"));
    VELKO_UI_FIELD(good, button, UIBindData<Data>("Late", EBindPropertyType::InverseEnable),
                   UICommandBinding<Failing>());
    // The three links of one setter are handled separately: Nothing is refused, and Text and
    // Number are still delivered.
    VELKO_UI_SETTER(SetNumber, DataLink<Data>("Nothing"), DataLink<Data>("Text"), DataLink<Data>("Number"));
}

/// Closes the screen that it runs for.
class Closing : public Command::UICommandBase {
    VELKO_CLASS(Closing);

    void OnExcute() override {
        // The button is read while its screen is still open. For a button without a screen this
        // line still works, and it is Target() below that fails.
        Core::Console::Log("closing from " + ExcutedFromTarget().AsRef<Host::Button>()->Owner()->name);
        Target()->CloseSelf();
    }
};
VELKO_DESCRIBE(Closing, Command::UICommandBase) {}

struct Menu : Model::UIViewModelBase {
    VELKO_CLASS(Menu);

    Command::BindableCommand<Command::IUICommand> Close;
};
VELKO_DESCRIBE(Menu, Model::UIViewModelBase) { VELKO_FIELDS(Close); }

/// Its button runs the model's command, and then a listener of its own.
struct Closable : UILogicBase {
    VELKO_CLASS(Closable);

    // Needs the button injected by now. The model's command is bound earlier still, which puts it
    // ahead of this listener in the click.
    void OnBeforeOpen(const Arguments& /*args*/) override {
        AddButtonClick(button, [] { Core::Console::Log("heard after the close"); });
    }

    Host::Ref<Host::Button> button;
};
VELKO_DESCRIBE(Closable, UILogicBase) { VELKO_UI_FIELD(button, InjectPath("Button"), UIBindData<Menu>("Close")); }

// Inherits the members of Unfit, but with automation off the opening leaves even good null.
struct Manual : Unfit {
    [[nodiscard]] bool IsAutomate() const override { return false; }
};
VELKO_REGISTER(Manual);

// SetOne is described first, so its link is in place when SetBoth, which a single value cannot
// fill, stops the opening.
struct TwoParameters : UILogicBase {
    VELKO_CLASS(TwoParameters);

    void SetOne(int32_t number) { one = number; }
    void SetBoth(int32_t /*first*/, int32_t /*second*/) {}

    int32_t one = 0;
};
VELKO_DESCRIBE(TwoParameters, UILogicBase) {
    type.Method("SetOne", &TwoParameters::SetOne, DataLink<Data>("Text"));
    type.Method("SetBoth", &TwoParameters::SetBoth, DataLink<Data>("Text"));
}

class BinderTest : public BindingFixture {
protected:
    // The class name comes from the type itself, which is what makes the cast below valid. A popup
    // is kept under its id, here 1, and the frame lets its loading finish. A screen whose opening
    // fails halfway is still found there and returned.
    template <class Screen>
    std::shared_ptr<Screen> Open() {
        Configure(1, Core::TypeOf<Screen>().FullName(), {Row("Button", 0, R"("Image": {}, "Button": {})")});
        ui.OpenPopupUI(1);
        RunFrame();
        return std::static_pointer_cast<Screen>(ui.AllUIs().At(1));
    }
};

TEST_F(BinderTest, EachUnfitMemberIsRefusedAndTheRestAreBound) {
    // In the order of logging: injection, then the data bindings, then the commands, then the
    // links, each stage in the order of the description. So the data error of missing stands well
    // before its command error. Moving a member in the description of Unfit moves its entries
    // here. The failed conversion of "twelve" and the three direct calls below come last.
    const std::vector<std::string> refusals{
        "依赖注入（Path）失败，字段 injected 的类型不被支持！",
        "数据绑定失败，字段 Unfit.bound 的类型不支持数据绑定，只有 ",
        "获取类型 Nowhere 失败！当前运行时程序集中不存在此类型！",
        "数据绑定失败，字段 Unfit.noModel 绑定的目标数据模型类不存在！",
        "数据绑定失败，数据模型类 Velko.UI.CN.GameUIConfig 未添加至当前环境！",
        "数据绑定失败，未找到字段 Unfit.noField 绑定的目标数据字段 Data.Nothing！",
        "数据绑定失败，目标数据字段 Data.Plain 得BaseType为空！",
        "数据绑定失败，目标数据字段 Data.Derived 并不是可绑定的数据类型 BindableType！",
        "数据绑定失败，字段 Unfit.missing 是个空引用！",
        "命令绑定失败，字段 Unfit.missing 是个空引用！",
        "命令绑定失败，字段 Unfit.commanded 的类型不支持数据绑定，只有 Component 的子类型支持数据绑定！",
        "获取类型 UICommandBase 失败！",
        "命令绑定失败，字段 Unfit.noCommand绑定设置的CommandType 为空！",
        "命令绑定失败，字段 Unfit 绑定的类型 Data 未实现 IUICommand 接口！",
        "命令绑定失败，字段 Unfit 绑定的类型 Velko.UI.CN.Command.UICommandBase 不是有效的类！",
        "命令绑定失败，字段 Unfit.picture 是个空引用！",
        "数据链接失败，字段 Unfit.Getter 不可写！",
        "数据链接失败，字段 Unfit.linked 没有 setter 方法！",
        "数据链接失败，未找到字段 Unfit.SetNumber 绑定的目标数据字段 Data.Nothing！",
        "Failed to set value for property with type int32: ",
        "数据绑定失败，字段 只有 UILogicBase的子类型支持数据绑定",
        "命令绑定失败，字段 只有 UILogicBase的子类型支持数据绑定",
        "数据链接失败，字段 只有 UILogicBase的子类型支持数据绑定",
    };
    const auto screen = Open<Unfit>();
    const auto data = models.GetDataModel<Data>();
    // The link tries to deliver the new text at once and fails, so numbers gets no entry from it.
    data->Text.SetValue("twelve");
    // Data is a view model and no UILogicBase, so each of the three stages refuses it with a line
    // of its own.
    InjectUtil::ApplyUIBinding(Core::Slot::Of(*data), {});
    InjectUtil::ApplyButtonCommandBinding(Core::Slot::Of(*data), {});
    InjectUtil::ApplyDataLink(Core::Slot::Of(*data), {});
    AllowError("");
    const auto errors = Logged(Core::LogKind::Error);
    // Must stop the test on a mismatch, since the loop below indexes refusals by the size of
    // errors.
    ASSERT_EQ(errors.size(), refusals.size());
    for (size_t i = 0; i < errors.size(); ++i) EXPECT_THAT(errors[i], testing::StartsWith(refusals[i]));
    // Below the line of old, where that misleads or names no cause, one in English names it.
    const auto secondLine = [&](std::string_view start) {
        for (const std::string& error : errors) {
            // For a message of one line find gives npos, on which substr would throw. Cut down to
            // the size it yields an empty text, and the comparison fails with a readable message.
            if (error.starts_with(start)) return error.substr(std::min(error.find('\n'), error.size()));
        }
        return std::string("(no such line)");
    };
    for (const auto& [start, cause] : std::vector<std::pair<std::string, std::string>>{
             {"获取类型 Nowhere",
              "A view model or command that is named by text is found only among the "
              "library's types and those of the loaded module with the alias "
              "\"Zavuzizu2.Runtime\": describe Nowhere there"},
             {"数据绑定失败，数据模型类", "It is no view model: a class that values are bound to derives from "},
             {"数据绑定失败，目标数据字段 Data.Plain", "Data.Plain is a Core.Value, which controls cannot follow"},
             {"数据绑定失败，字段 Unfit.missing", "The field is null: nothing was injected into it."},
             {"命令绑定失败，字段 Unfit.missing", "The field is null: nothing was injected into it."},
             {"命令绑定失败，字段 Unfit.picture", "The field is not null: it holds a Host.Image, and a command runs "},
             {"Failed to set value", "Unfit.SetNumber was not given Data.Text, a "}}) {
        EXPECT_THAT(secondLine(start), testing::StartsWith("\n" + cause)) << start;
    }

    EXPECT_EQ(screen->State(), GameUIState::Open);
    // Late is still false, which InverseEnable turns into an enabled button; setting it to true
    // below disables the button.
    Click(screen->good->Owner());
    EXPECT_THAT(
        Logged(Core::LogKind::Warning),
        ElementsAre(R"(InjectPath: the field missing of Unfit is left null, since "Screen1" has no child "Nowhere".)",
                    "RunCommand[Failing] failed：no luck"));
    ASSERT_NE(data->Late, nullptr);
    data->Late->SetValue(true);
    EXPECT_FALSE(screen->good->Enabled());

    // Number is 0 already, and the setter is called all the same. The opening delivered 12 from
    // Text and 0 from Number, this adds another 0, and the changes after ClosePopUI add nothing:
    // 12, 0, 0.
    data->Number.SetValue(0);
    data->Late = nullptr;  // A value may go before the screen that is bound to it.
    ui.ClosePopUI(1);
    data->Number.SetValue(1);
    data->Text.SetValue("2");
    EXPECT_THAT(screen->numbers, ElementsAre(12, 0, 0));
}

TEST_F(BinderTest, AModelsCommandRunsForTheScreenOfItsButtonAndMayCloseItMidClick) {
    const auto screen = Open<Closable>();
    // The command is supplied after the screen has opened, so the button has to follow the model's
    // value and not the one it found when it was bound.
    models.GetDataModel<Menu>()->Close.SetValue(std::make_shared<Closing>());
    screen->button->onClick();
    EXPECT_TRUE(screen->HasClosed());
    EXPECT_THAT(Logged("closing from "), ElementsAre("closing from Button"));
    // The click goes on to the listeners that it began with, and the close has left the button none for the next.
    EXPECT_THAT(Logged("heard after the close"), ElementsAre("heard after the close"));
    EXPECT_FALSE(screen->button->onClick);

    // A button of no screen runs it too, and asking it for its screen is an error that is logged.
    const auto loose = Spawn<Host::Button>();
    models.GetDataModel<Menu>()->Close.Binding(loose, {}, {});
    ExpectError("command excute failed!: The command has no screen.");
    loose->onClick();
}

TEST_F(BinderTest, AScreenCanDoWithoutTheBinder) {
    const auto screen = Open<Manual>();
    EXPECT_EQ(screen->State(), GameUIState::Open);
    EXPECT_FALSE(screen->good);
}

TEST_F(BinderTest, ASetterOfTwoParametersEndsTheOpeningAndClosingUndoesWhatWasBound) {
    ExpectError("Setter should have exactly one parameter.");
    const auto screen = Open<TwoParameters>();
    // The exception leaves the screen at Init but still registered, so ClosePopUI can find it
    // below and undo the link that SetOne got.
    EXPECT_EQ(screen->State(), GameUIState::Init);
    EXPECT_EQ(screen->one, 12);
    ui.ClosePopUI(1);
    EXPECT_EQ(models.GetDataModel<Data>()->Text.BindingCount(), 0);
}

TEST_F(BinderTest, AConverterMustBeOne) {
    // Data is a described type but no converter. The attribute's constructor throws by itself, so
    // no screen is needed.
    EXPECT_EQ(FailureOf([] { return UILinkDataAttribute("Data", "Text", {}, &Core::TypeOf<Data>()); }),
              "converterType must implement IValueConverter");
}

}  // namespace
