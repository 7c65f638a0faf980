#include "sdk/ui/Util/ReflectionUtil.h"

#include <algorithm>

#include "core/Console.h"
#include "sdk/ui/Command/UICommandBase.h"

namespace Velko::UI::CN::ReflectionUtil {
namespace {

/// What tells this library's types from the rest of the built-in module, which must not shadow a game's.
constexpr std::array<std::string_view, 2> OwnNamespaces{"Velko.UI.CN.", "velko.cn.resource."};

std::vector<const Core::Module*> RunTimeModules() {
    auto modules = Core::Module::All();
    std::erase_if(modules, [](const Core::Module* module) {
        const auto answersTo = [module](std::string_view name) {
            return module->Name() == name || module->Alias() == name;
        };
        return module != &Core::Module::BuiltIn() && std::ranges::none_of(VelkoRunTimeAssemblies, answersTo);
    });
    return modules;
}

Types AllTypes() {
    Types types;
    for (const Core::Module* module : RunTimeModules()) {
        for (const Core::Type* type : module->Types()) {
            const auto holds = [type](std::string_view space) { return type->FullName().starts_with(space); };
            if (module != &Core::Module::BuiltIn() || std::ranges::any_of(OwnNamespaces, holds)) types.push_back(type);
        }
    }
    return types;
}

const Core::Type* FirstEndingWith(const Types& types, std::string_view typeName) {
    for (const Core::Type* type : types) {
        if (type->Name().ends_with(typeName)) return type;
    }
    Core::Console::Error(
        Core::Format("获取类型 {0} 失败！当前运行时程序集中不存在此类型！或此类型所在的程序集未使用 "
                     "ReflectionUtil.AddRunTimeAssembly(assembly) 添加到程序域！\nA view model or command that is "
                     "named by text is found only among the library's types and those of the loaded module with the "
                     "alias \"Zavuzizu2.Runtime\": describe {0} there, or give its class in place of its name.",
                     typeName));
    return nullptr;
}

}  // namespace

Types GetTypesImplementingInterface(const Core::Type& base) {
    Types types = AllTypes();
    std::erase_if(types, [&](const Core::Type* type) { return !type->IsA(base) || type->IsAbstract(); });
    return types;
}

const Types& GetModeTypesInRunTimeAssemblies() {
    static auto& _modelTypesCache = *new TypeCache(&AllTypes);
    return _modelTypesCache.Get();
}

const Core::Type* GetModelTypeInRunTimeAssemblies(std::string_view typeName) {
    return FirstEndingWith(GetModeTypesInRunTimeAssemblies(), typeName);
}

const Core::Type* GetCommandTypeInRunTimeAssemblies(std::string_view typeName) {
    static auto& AllCommandTypes = *new TypeCache(&GetTypesImplementingInterface<Command::IUICommand>);
    return FirstEndingWith(AllCommandTypes.Get(), typeName);
}

const Types& TypeCache::Get() {
    if (auto modules = RunTimeModules(); modules != m_listedFrom) {
        m_types = m_list();
        m_listedFrom = std::move(modules);
    }
    return m_types;
}

}  // namespace Velko::UI::CN::ReflectionUtil
