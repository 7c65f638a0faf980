#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/Delegate.h"
#include "core/reflection/Type.h"

namespace Core {

/// The described types of one piece of code: the built-in one (the library and the program), or one load of a
/// hot-update module. Modules live for the process. Main thread only.
class Module {
public:
    Module(const Module&) = delete;
    Module& operator=(const Module&) = delete;

    [[nodiscard]] const std::string& Name() const { return m_name; }
    [[nodiscard]] const std::string& ToString() const { return m_name; }

    /// A second name that the module answers to; empty when it states none.
    [[nodiscard]] const std::string& Alias() const { return m_alias; }
    void SetAlias(std::string alias) { m_alias = std::move(alias); }

    /// In the order they registered.
    [[nodiscard]] const std::vector<const Type*>& Types() const { return m_types; }
    [[nodiscard]] const Type* FindType(std::string_view fullName) const;

    /// Lists a type here, unless a module lists it already.
    void Add(const Type& type);

    /// Runs `load`, and gathers the types that register meanwhile in a new module, which takes the place of an earlier
    /// one of that name in every look-up. When `load` throws nothing changes.
    static const Module& Load(std::string name, const Action& load);

    /// Where types register now: the module being loaded, or else the built-in one.
    [[nodiscard]] static Module& Registering();

    [[nodiscard]] static const Module& BuiltIn();

    /// The built-in module, then the latest load of each other one, in the order first loaded.
    [[nodiscard]] static std::vector<const Module*> All();

    /// By name or alias; null when there is none.
    [[nodiscard]] static const Module* Find(std::string_view name);

    /// Searches all modules for a full name, and then for a short name that only one type has. Null otherwise.
    [[nodiscard]] static const Type* FindTypeAnywhere(std::string_view name);

    /// Rises with each load, so that a cache of types can tell that it is stale.
    [[nodiscard]] static uint32_t Generation();

private:
    struct Registry;

    explicit Module(std::string name) : m_name(std::move(name)) {}
    static Registry& TheRegistry();

    std::string m_name;
    std::string m_alias;
    std::vector<const Type*> m_types;
};

}  // namespace Core
