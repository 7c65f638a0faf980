#include "core/reflection/Module.h"

#include <algorithm>

#include "core/OrderedMap.h"
#include "core/ScopeExit.h"

namespace Core {

struct Module::Registry {
    Module builtIn{"Velko"};
    Module* registering = &builtIn;
    OrderedMap<std::string, const Module*> latest;
    std::vector<std::unique_ptr<Module>> everLoaded;  ///< The objects of a replaced module may still be alive.
};

Module::Registry& Module::TheRegistry() {
    static auto& registry = *new Registry;
    return registry;
}

const Type* Module::FindType(std::string_view fullName) const {
    const auto found = std::ranges::find(m_types, fullName, &Type::FullName);
    return found == m_types.end() ? nullptr : *found;
}

void Module::Add(const Type& type) {
    if (type.m_module) return;
    type.m_module = this;
    m_types.push_back(&type);
}

const Module& Module::Load(std::string name, const Action& load) {
    Registry& registry = TheRegistry();
    Module& module = *registry.everLoaded.emplace_back(new Module(std::move(name)));
    const ScopeExit restore(
        [&registry, outer = std::exchange(registry.registering, &module)] { registry.registering = outer; });
    load();
    return *registry.latest.Set(module.m_name, &module);
}

Module& Module::Registering() { return *TheRegistry().registering; }

const Module& Module::BuiltIn() { return TheRegistry().builtIn; }

std::vector<const Module*> Module::All() {
    std::vector<const Module*> all{&BuiltIn()};
    for (const auto& [name, module] : TheRegistry().latest) all.push_back(module);
    return all;
}

const Module* Module::Find(std::string_view name) {
    for (const Module* module : All()) {
        if (!name.empty() && (module->m_name == name || module->m_alias == name)) return module;
    }
    return nullptr;
}

const Type* Module::FindTypeAnywhere(std::string_view name) {
    std::vector<const Type*> byShortName;
    for (const Module* module : All()) {
        for (const Type* type : module->m_types) {
            if (type->FullName() == name) return type;
            if (type->Name() == name) byShortName.push_back(type);
        }
    }
    return byShortName.size() == 1 ? byShortName.front() : nullptr;
}

uint32_t Module::Generation() { return static_cast<uint32_t>(TheRegistry().everLoaded.size()); }

}  // namespace Core
