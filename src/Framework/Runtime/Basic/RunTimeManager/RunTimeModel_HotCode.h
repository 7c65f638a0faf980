#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Framework/Runtime/Basic/RunTimeManager/BaseRunTimeModel.h"
#include "host/delivery/OperationHandle.h"

namespace Framework {

/// Runs the game from its encrypted code assets: the metadata first, then the hub, battle and main modules, and then
/// an object of "HotFix.Main".
///
/// That type describes, with `type.Method`, those that it wants of "OnStarUp", "OnShutDown", "OnApplicationFocus",
/// "OnApplicationPause", "OnApplicationQuit" and "GetLanguageInfoByID". An asset that does not load, decrypt or link
/// ends the loading with an error line. Nothing is tried again.
class RunTimeModel_HotCode final : public BaseRunTimeModel, public std::enable_shared_from_this<RunTimeModel_HotCode> {
public:
    /// The code modules in the order that they load. The last holds the entry type.
    static constexpr std::array<std::string_view, 3> CodeModules{"Zavuzizu2", "ZarUriDevaza", "HotFix"};
    static constexpr std::string_view EntryType = "HotFix.Main";
    /// The methods of the entry type that the framework calls, where it describes them.
    static constexpr std::array<std::string_view, 6> EntryMethods{"OnStarUp",           "OnShutDown",
                                                                  "OnApplicationFocus", "OnApplicationPause",
                                                                  "OnApplicationQuit",  "GetLanguageInfoByID"};

    /// What keeps a loaded main module from starting the game, or from being told of its end, in one line that names
    /// what it describes instead: no entry type, no "OnStarUp", or a method that is a near miss of one of
    /// `EntryMethods` (within two letters, or but for case). None when the entry is sound.
    [[nodiscard]] static std::optional<std::string> EntryFault(const Core::Module& main);

    RunTimeModel_HotCode();

    Core::Task<> Load() override;
    void OnFixedUpdate() override {}
    void OnStarUp() override { Call(m_onStarUp); }
    void OnShutDown() override;

    // These three reach the entry object only once the loading has finished.
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationPause(bool pauseStatus) override;
    void OnApplicationQuit() override;

    [[nodiscard]] std::string GetLanguageInfoByID(LanguageType languageType, int32_t id) override;

private:
    using CodeHandle = Host::AssetHandle<Host::TextAsset>;

    // Each tells whether the loading goes on.
    Core::Task<bool> LoadAots();
    Core::Task<bool> LoadAssembly();
    bool CreateEntry(const Core::Module& module);
    bool HasArrived(std::string_view module, const Host::OperationHandle& handle);

    Core::Value Call(const Core::Method* method, const std::vector<Core::Value>& arguments = {}) const;
    void ReleaseAll();

    std::vector<std::string> m_aotMetaAssemblyFiles;
    Host::AssetListHandle<Host::TextAsset> m_handleAot;
    CodeHandle m_handlerKelmoraAssembly;
    CodeHandle m_handleBattleAssembly;
    CodeHandle m_handleHotAssembly;
    Core::Boxed m_mainClass;

    // Each is null when the entry type lacks it.
    const Core::Method* m_onStarUp = nullptr;
    const Core::Method* m_onShutDown = nullptr;
    const Core::Method* m_applicationFocus = nullptr;
    const Core::Method* m_onApplicationPause = nullptr;
    const Core::Method* m_onApplicationQuit = nullptr;
    const Core::Method* m_getLanguageInfoByID = nullptr;

    Core::Scope m_loading;
    bool m_isShutDown = false;  ///< Game code that runs during the loading may itself ask for the teardown.
};

}  // namespace Framework
