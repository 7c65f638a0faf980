#include "sdk/ui/Attribute/Attributes.h"

#include "sdk/ui/Util/ReflectionUtil.h"

namespace Velko::UI::CN::Bind {
namespace {

const Core::Type* Resolve(const ClassOrName& given, const Core::Type* (*lookUp)(std::string_view)) {
    const auto* name = std::get_if<std::string>(&given);
    return name ? lookUp(*name) : std::get<const Core::Type*>(given);
}

}  // namespace

ModelFieldAttribute::ModelFieldAttribute(ClassOrName targetType, std::string targetField,
                                         EBindPropertyType propertyBind, std::string bindParam)
    : TargetField(std::move(targetField)),
      PropertyBind(propertyBind),
      BindParam(std::move(bindParam)),
      m_targetType(std::move(targetType)) {}

const Core::Type* ModelFieldAttribute::TargetType() const {
    return Resolve(m_targetType, &ReflectionUtil::GetModelTypeInRunTimeAssemblies);
}

UILinkDataAttribute::UILinkDataAttribute(ClassOrName targetType, std::string targetField,
                                         EBindPropertyType propertyBind, const Core::Type* converterType,
                                         std::string bindParam)
    : ModelFieldAttribute(std::move(targetType), std::move(targetField), propertyBind, std::move(bindParam)),
      Converter(converterType) {
    if (Converter && !Converter->IsA<IValueConverter>()) {
        throw Core::ArgumentError("converterType must implement IValueConverter");
    }
}

const Core::Type* UICommandBindingAttribute::CommandType() const {
    return Resolve(m_commandType, &ReflectionUtil::GetCommandTypeInRunTimeAssemblies);
}

}  // namespace Velko::UI::CN::Bind
