#pragma once

#include <string>
#include <variant>

#include "sdk/ui/Bind/UIPropertyBind.h"

// What a screen's description says to the binder. "sdk/ui/VelkoUI.h" has an example.
namespace Velko::UI::CN::Bind {

/// A class, or the end of a class's short name, which `ReflectionUtil` looks up each time the attribute is read.
using ClassOrName = std::variant<const Core::Type*, std::string>;

/// On a `Ref` to a scene object or component: fills it from the object at a path below the screen's root, or empties
/// it.
struct InjectPathAttribute final {
    std::string Path;
};

/// A bindable field of a view model, and how it is to be bound.
class ModelFieldAttribute {
public:
    ModelFieldAttribute(ClassOrName targetType, std::string targetField,
                        EBindPropertyType propertyBind = EBindPropertyType::Default, std::string bindParam = {});

    /// Null for a name that is not found, which is logged.
    [[nodiscard]] const Core::Type* TargetType() const;

    std::string TargetField;
    EBindPropertyType PropertyBind;
    std::string BindParam;  ///< Handed to `SetUIValue`.

private:
    ClassOrName m_targetType;
};

/// On a `Ref` to a scene object or component, once or several times: binds it to the field.
struct UIBindDataAttribute final : ModelFieldAttribute {
    using ModelFieldAttribute::ModelFieldAttribute;
};

/// On a property, once or several times: its setter gets the field's value at once and after each change, converted as
/// `Core::Value::To` does.
struct DataLinkAttribute : ModelFieldAttribute {
    using ModelFieldAttribute::ModelFieldAttribute;
};

/// For a game's own use. The binder does not read it.
struct UILinkDataAttribute : ModelFieldAttribute {
    /// An `ArgumentError` for a converter that is no `IValueConverter`.
    UILinkDataAttribute(ClassOrName targetType, std::string targetField, EBindPropertyType propertyBind,
                        const Core::Type* converterType = nullptr, std::string bindParam = {});

    const Core::Type* Converter;
};

/// On a `Ref` to a button or a `PhoneVerifyCodeTool`: each click, or completed code, runs a new command of the class.
class UICommandBindingAttribute {
public:
    explicit UICommandBindingAttribute(ClassOrName commandType, std::string bindParam = {})
        : BindParam(std::move(bindParam)), m_commandType(std::move(commandType)) {}

    /// Null for a name that is not found, which is logged.
    [[nodiscard]] const Core::Type* CommandType() const;

    std::string BindParam;

private:
    ClassOrName m_commandType;
};

// The short ways to write them.

[[nodiscard]] inline InjectPathAttribute InjectPath(std::string path) { return {std::move(path)}; }

template <class ViewModel>
[[nodiscard]] UIBindDataAttribute UIBindData(std::string field, EBindPropertyType property = EBindPropertyType::Default,
                                             std::string bindParam = {}) {
    return {&Core::TypeOf<ViewModel>(), std::move(field), property, std::move(bindParam)};
}

template <class ViewModel>
[[nodiscard]] DataLinkAttribute DataLink(std::string field, std::string bindParam = {}) {
    return {&Core::TypeOf<ViewModel>(), std::move(field), EBindPropertyType::LinkData, std::move(bindParam)};
}

template <class CommandClass>
[[nodiscard]] UICommandBindingAttribute UICommandBinding() {
    return UICommandBindingAttribute(&Core::TypeOf<CommandClass>());
}

}  // namespace Velko::UI::CN::Bind

/// Inside a description: a field, private or not, with its attributes.
#define VELKO_UI_FIELD(name, ...) \
    type.Field(#name, &std::remove_reference_t<decltype(type)>::Described::name, __VA_ARGS__)

/// The same for a property that has nothing but this setter.
#define VELKO_UI_SETTER(name, ...) \
    type.Property(#name, nullptr, &std::remove_reference_t<decltype(type)>::Described::name, __VA_ARGS__)
