#include "sdk/ui/Bind/InjectUtil.h"

#include "core/Console.h"
#include "core/ScopeExit.h"
#include "sdk/ui/Attribute/Attributes.h"
#include "sdk/ui/Bind/AbstractBindableType.h"
#include "sdk/ui/Command/UICommandBase.h"
#include "sdk/ui/Custom/PhoneVerifyCodeTool.h"
#include "sdk/ui/Model/VelkoViewModelModule.h"
#include "sdk/ui/UIManager/UILogicBase.h"
#include "sdk/ui/Util/GlobalTools.h"

namespace Velko::UI::CN::Bind::InjectUtil {
namespace {

using Command::IUICommand;

template <class T>
bool RefersTo(const Core::Member& field) {
    return field.GetType().Kind() == Core::TypeKind::Reference && field.GetType().Element().IsA<T>();
}

/// One pass over one screen.
class Pass {
public:
    /// `prefix` begins each of its errors.
    Pass(std::string_view prefix, Core::Slot instance) : m_prefix(prefix), m_instance(instance) {
        if (auto* screen = instance.As<UILogicBase>()) {
            m_screen = screen->shared_from_this();
        } else {
            Refuse("字段 只有 UILogicBase的子类型支持数据绑定");
        }
    }

    /// False when the object is no screen, which has been logged.
    explicit operator bool() const { return m_screen != nullptr; }

    void BindData(const Core::Member& field) const;
    void BindCommand(const Core::Member& field) const;
    void LinkData(const Property& property) const;

private:
    std::nullptr_t Refuse(std::string_view pattern, const auto&... arguments) const {
        Core::Console::Error(std::string(m_prefix) + Core::Format(pattern, arguments...));
        return nullptr;
    }

    [[nodiscard]] std::string FullNameOf(std::string_view member) const {
        return Core::Format("{0}.{1}", m_instance.type, member);
    }

    [[nodiscard]] Core::Ref<Bindable> FindValue(const std::string& member, const ModelFieldAttribute& attribute) const;
    [[nodiscard]] const Core::Type* FindCommand(const Core::Member& field) const;
    void BindUntilClose(Core::Ref<Bindable> value, const Core::Value& target, EBindPropertyType property,
                        const Core::Value& parameter) const;

    std::string_view m_prefix;
    Core::Slot m_instance;
    std::shared_ptr<UILogicBase> m_screen;
};

Core::Ref<Bindable> Pass::FindValue(const std::string& member, const ModelFieldAttribute& attribute) const {
    const Core::Type* modelType = attribute.TargetType();
    if (!modelType) return Refuse("字段 {0} 绑定的目标数据模型类不存在！", member);
    const auto model = Model::VelkoViewModelModule::Get().CreateDataModel(*modelType);
    if (!model) {
        return Refuse("数据模型类 {0} 未添加至当前环境！\n{1}", modelType,
                      modelType->IsA<Model::UIViewModelBase>()
                          ? "It cannot be created: a view model needs a public default constructor."
                          : "It is no view model: a class that values are bound to derives from "
                            "Model::UIViewModelBase.");
    }

    const std::string key = Core::Format("{0}.{1}", modelType, attribute.TargetField);
    const Core::Member* field = modelType->FindMember(attribute.TargetField);
    if (!field || !field->IsField()) return Refuse("未找到字段 {0} 绑定的目标数据字段 {1}！", member, key);
    const Core::Type& declared = BindableField::DeclaredType(*field);
    if (!declared.Base()) {
        return Refuse(
            "目标数据字段 {0} 得BaseType为空！\n{0} is a {1}, which controls cannot follow: declare it as a "
            "BindableBool, a BindableString or another kind of bindable value.",
            key, declared.FullName());
    }
    if (!BindableField::IsDirect(*field)) return Refuse("目标数据字段 {0} 并不是可绑定的数据类型 BindableType！", key);

    const auto owner = Core::Slot::Of(*model);
    if (!BindableField::ValueIn(*field, owner)) field->In(owner).Share(declared.Create());
    return BindableField::ValueIn(*field, owner).As<Bindable>();
}

void Pass::BindUntilClose(Core::Ref<Bindable> value, const Core::Value& target, EBindPropertyType property,
                          const Core::Value& parameter) const {
    // Also when `Binding` throws, since it may have got halfway.
    const Core::ScopeExit undoAtClose(
        [&] { m_screen->AddRemoveAction(Core::Bind(value, [=] { value->UnBinding(target, property, parameter); })); });
    value->Binding(target, property, parameter);
}

void Pass::BindData(const Core::Member& field) const {
    const std::string member = FullNameOf(field.Name());
    if (!RefersTo<Host::Component>(field) && !RefersTo<Host::SceneObject>(field)) {
        Refuse("字段 {0} 的类型不支持数据绑定，只有 Component 的子类型和 SceneObject 支持数据绑定！", member);
        return;
    }
    for (const auto* attribute : field.Attributes<UIBindDataAttribute>()) {
        const auto value = FindValue(member, *attribute);
        if (!value) continue;
        if (const Core::Value control = field.Get(m_instance); control.IsNone()) {
            Refuse("字段 {0} 是个空引用！\nThe field is null: nothing was injected into it.", member);
        } else {
            BindUntilClose(value, control, attribute->PropertyBind, attribute->BindParam);
        }
    }
}

const Core::Type* Pass::FindCommand(const Core::Member& field) const {
    const std::string member = FullNameOf(field.Name());
    if (!RefersTo<Host::Component>(field)) {
        return Refuse("字段 {0} 的类型不支持数据绑定，只有 Component 的子类型支持数据绑定！", member);
    }
    const Core::Type* command = field.Attribute<UICommandBindingAttribute>()->CommandType();
    const std::string& screen = m_instance.type->Name();
    if (!command) return Refuse("字段 {0}绑定设置的CommandType 为空！", member);
    if (!command->IsA<IUICommand>()) return Refuse("字段 {0} 绑定的类型 {1} 未实现 IUICommand 接口！", screen, command);
    if (command->IsAbstract()) return Refuse("字段 {0} 绑定的类型 {1} 不是有效的类！", screen, command);
    return command;
}

void Pass::BindCommand(const Core::Member& field) const {
    const Core::Type* type = FindCommand(field);
    if (!type) return;
    const auto makeCommand = [type, screen = m_screen] {
        auto command = type->Create<IUICommand>();
        command->SetTarget(screen);
        return command;
    };

    const Core::Value control = field.Get(m_instance);
    if (const auto button = control.AsRef<Host::Button>()) {
        m_screen->AddButtonClick(button, [makeCommand, button] {
            const auto command = makeCommand();
            command->SetExcutedFromTarget(button);
            Core::Guarded([&] { command->Excute(); },
                          [&](const std::exception& failure) {
                              Core::Console::Warning(
                                  Core::Format("RunCommand[{0}] failed：{1}", command->CommandName(), failure.what()));
                          });
        });
    } else if (const auto code = control.AsRef<PhoneVerifyCodeTool>()) {
        UIPropertyBind bind;
        bind.Listen(code, &PhoneVerifyCodeTool::OnCodeComplete,
                    [makeCommand](const std::string& /*code*/) { makeCommand()->Excute(); });
        m_screen->AddRemoveAction(bind.ClearAction);
    } else if (control.IsNone()) {
        Refuse("字段 {0} 是个空引用！\nThe field is null: nothing was injected into it.", FullNameOf(field.Name()));
    } else {
        Refuse(
            "字段 {0} 是个空引用！\nThe field is not null: it holds a {1}, and a command runs only from a Button or "
            "a PhoneVerifyCodeTool.",
            FullNameOf(field.Name()), control.Content().type->FullName());
    }
}

void Pass::LinkData(const Property& property) const {
    const std::string member = FullNameOf(property.name);
    if (!property.canWrite) {
        Refuse("字段 {0} 不可写！", member);
        return;
    }
    for (const auto* attribute : property.attributes->Attributes<DataLinkAttribute>()) {
        const auto value = FindValue(member, *attribute);
        if (!value) continue;
        if (!property.setter) {
            Refuse("字段 {0} 没有 setter 方法！", member);
            continue;
        }
        if (property.parameterCount != 1) throw Core::ArgumentError("Setter should have exactly one parameter.");

        const std::string source = Core::Format("{0}.{1}", attribute->TargetType(), attribute->TargetField);
        const ValueCallback link =
            Core::Bind(m_screen, [property, member, source, screen = m_instance](const Core::Value& given) {
                Core::Guarded([&] { property.setter(screen, given); },
                              [&](const std::exception& failure) {
                                  Core::Console::Error(Core::Format(
                                      "Failed to set value for property with type {0}: {1}\n{2} was not given {3}, a "
                                      "{4}: its parameter must take what the value holds.",
                                      property.parameterType, failure.what(), member, source,
                                      given.Content() ? given.Content().type->FullName() : "none"));
                              });
            });
        BindUntilClose(value, Core::Value::Box(link), EBindPropertyType::LinkData, attribute->BindParam);
    }
}

/// Calls `apply` with each field that carries an `A`, and counts them.
template <class A>
int32_t ForEachWith(const Fields& fields, const auto& apply) {
    int32_t count = 0;
    for (const Core::Member* field : fields) {
        if (!field->Attribute<A>()) continue;
        ++count;
        apply(*field);
    }
    return count;
}

}  // namespace

Fields GetAutomaticFields(const Core::Type& type) {
    Fields fields;
    for (const Core::Member& member : type.Members()) {
        if (member.IsField()) fields.push_back(&member);
    }
    return fields;
}

Properties GetAutomaticProperty(const Core::Type& type) {
    Properties properties;
    for (const Core::Member& member : type.Members()) {
        properties.push_back({.name = member.Name(), .attributes = &member, .canWrite = member.CanWrite()});
        Property& property = properties.back();
        if (member.IsField()) continue;
        property.setter = [&member](Core::Slot owner, const Core::Value& value) { member.Set(owner, value); };
        property.parameterType = member.GetType().FullName();
    }
    for (const Core::Method& method : type.Methods()) {
        properties.push_back({
            .name = method.Name(),
            .attributes = &method,
            .setter = [&method](Core::Slot owner,
                                const Core::Value& value) { method.Invoke(owner, std::vector(1, value)); },
            .parameterCount = method.ParameterCount(),
            .parameterType = Core::Format("(the parameter of {0})", method.Name()),
        });
    }
    return properties;
}

int32_t ApplyInject(UILogicBase& screen, const Fields& fields) {
    return ApplyInject(Core::Slot::Of(screen), screen.Asset ? screen.Asset->GetAssetInstance() : nullptr, fields);
}

int32_t ApplyInject(Core::Slot instance, Host::Ref<Host::SceneObject> root, const Fields& fields) {
    return ForEachWith<InjectPathAttribute>(fields, [&](const Core::Member& field) {
        const std::string& path = field.Attribute<InjectPathAttribute>()->Path;
        const auto object = GlobalTools::FindChildren(root, path);
        // The field stays null, and whatever uses it later says only that, so its path is named here.
        if (!object) {
            Core::Console::Warning(
                Core::Format("InjectPath: the field {0} of {1} is left null, since \"{2}\" has no child "
                             "\"{3}\".",
                             field.Name(), instance.type->FullName(), root ? root->name : "(none)", path));
        }
        if (RefersTo<Host::SceneObject>(field)) {
            field.Set(instance, object);
        } else if (RefersTo<Host::Component>(field)) {
            field.Set(instance, object ? object->GetComponent(field.GetType().Element()) : nullptr);
        } else {
            Core::Console::Error(Core::Format("依赖注入（Path）失败，字段 {0} 的类型不被支持！", field.Name()));
        }
    });
}

int32_t ApplyUIBinding(Core::Slot instance, const Fields& fields) {
    const Pass pass("数据绑定失败，", instance);
    if (!pass) return 0;
    return ForEachWith<UIBindDataAttribute>(fields, [&](const Core::Member& field) { pass.BindData(field); });
}

int32_t ApplyButtonCommandBinding(Core::Slot instance, const Fields& fields) {
    const Pass pass("命令绑定失败，", instance);
    if (!pass) return 0;
    return ForEachWith<UICommandBindingAttribute>(fields, [&](const Core::Member& field) { pass.BindCommand(field); });
}

int32_t ApplyDataLink(Core::Slot instance, const Properties& properties) {
    if (const Pass pass("数据链接失败，", instance); pass) {
        for (const Property& property : properties) {
            if (property.attributes->Attribute<DataLinkAttribute>()) pass.LinkData(property);
        }
    }
    return 0;
}

}  // namespace Velko::UI::CN::Bind::InjectUtil
