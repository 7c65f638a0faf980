#pragma once

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "sdk/tool/VelkoComponentManager.h"
#include "sdk/tool/VelkoSDKInitializer.h"

namespace Velko {

/// Holds the SDK's initializers, and starts them and the modules when the game says so. Main thread only.
class VelkoSDKManager : public VelkoComponentManager<VelkoSDKManager> {
    VELKO_CLASS(VelkoSDKManager);

public:
    static constexpr const char* defaultFolder = "default";

    /// No initializer, and a second one of the same class, is ignored.
    static void RegisterInitializer(const std::shared_ptr<VelkoSDKInitializer>& initializer);

    /// Makes the initializer by name. A failure is logged.
    static void RegisterInitializer(const Core::Module* module, std::string_view fullClassName);

    /// Sends "VelkoInitializerStartInit" and then "VelkoInitializerInitEnd", both before it returns. An empty folder
    /// means the default one.
    static void StartInit(std::string_view folder = {});

    /// The packaged text of that name in the configuration folder, or else in the default one; none, and an error line,
    /// when neither has it.
    [[nodiscard]] static std::optional<std::string> GetConfig(std::string_view file);

    /// Each tells the SDK's parts, unless the text is empty.
    static void SetAppLanguage(std::string_view language);
    static void SetNetVersion(std::string_view version);

    std::string configFolder = defaultFolder;

private:
    std::unordered_map<const Core::Type*, std::shared_ptr<VelkoSDKInitializer>> sdkInitializerMap;
};

extern template class VelkoComponentManager<VelkoSDKManager>;

}  // namespace Velko
