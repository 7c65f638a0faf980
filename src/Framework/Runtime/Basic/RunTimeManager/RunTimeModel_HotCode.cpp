#include "Framework/Runtime/Basic/RunTimeManager/RunTimeModel_HotCode.h"

#include <algorithm>

#include "Framework/Runtime/Basic/Aes/AesTools.h"
#include "Framework/Runtime/Basic/ResourcesModule/ResourcesManager.h"
#include "Framework/Runtime/GameApp.h"
#include "Log/Runtime/VLog.h"
#include "core/ScopeExit.h"
#include "core/text/Text.h"
#include "host/code/CodeRuntime.h"

namespace Framework {
namespace {

namespace CodeRuntime = Host::CodeRuntime;

constexpr std::string_view HubModule = RunTimeModel_HotCode::CodeModules[0];
constexpr std::string_view BattleModule = RunTimeModel_HotCode::CodeModules[1];
constexpr std::string_view MainModule = RunTimeModel_HotCode::CodeModules[2];

/// The cipher logs a failure and hands back what it was given, while plaintext is always shorter, by its padding. Its
/// line names neither the asset nor the settings, so a second one follows. What was compressed is unpacked.
std::optional<Core::Bytes> Decrypt(const Host::TextAsset& asset) {
    const std::string key = CodeRuntime::AssetKeyOf(std::string_view(asset.name).substr(0, asset.name.rfind(".dll")));
    const Core::Bytes plain = Aes::AesTools::AesDecrypt(asset.bytes);
    if (plain.size() >= asset.bytes.size()) {
        VLog::LogError(
            Core::Format("[HotCodeManager] The code asset \"{0}\" does not decrypt: the settings \"code.key\" "
                         "and \"code.iv\" may not be those that it was published with.",
                         key));
        return std::nullopt;
    }
    try {
        return CodeRuntime::UnpackCode(plain);
    } catch (const Host::CodeError& failure) {
        VLog::LogError(Core::Format("[HotCodeManager] The code asset \"{0}\" is damaged: {1}", key, failure.what()));
        return std::nullopt;
    }
}

Host::AssetHandle<Host::TextAsset> Request(std::string_view module) {
    return GameApp::Resources->LoadAssetAsync<Host::TextAsset>(CodeRuntime::AssetKeyOf(module));
}

/// Null after an error line, and when a teardown has released the handle meanwhile.
const Core::Module* LoadModule(std::string_view name, const Host::AssetHandle<Host::TextAsset>& handle) {
    if (!handle.IsValid()) return nullptr;
    try {
        if (const auto image = Decrypt(*handle.Result())) return &CodeRuntime::LoadModule(std::string(name), *image);
    } catch (const Host::CodeError& failure) {
        VLog::LogError("[HotCodeManager] ", failure.what());
    }
    if (name == MainModule) VLog::LogError("[HotCodeManager] dll 未加载");
    return nullptr;
}

/// Such as "\"OnStartUp\", \"OnShutDown\"", or "nothing".
template <class Items, class Name>
std::string Quoted(const Items& items, Name name) {
    std::string names;
    for (const auto& item : items) names += Core::Format("{0}\"{1}\"", names.empty() ? "" : ", ", name(item));
    return names.empty() ? "nothing" : names;
}

}  // namespace

std::optional<std::string> RunTimeModel_HotCode::EntryFault(const Core::Module& main) {
    const Core::Type* entry = main.FindType(EntryType);
    if (!entry) {
        return Core::Format("The module \"{0}\" describes no type \"{1}\"; it describes {2}.", main, EntryType,
                            Quoted(main.Types(), [](const Core::Type* type) { return type->FullName(); }));
    }
    if (!entry->FindMethod("OnStarUp")) {
        return Core::Format("\"{0}\" describes no method \"OnStarUp\"; it describes {1}.", EntryType,
                            Quoted(entry->Methods(), [](const Core::Method& method) { return method.Name(); }));
    }
    // A misspelt optional method is never called, and nothing else would say so.
    for (const Core::Method& method : entry->Methods()) {
        const std::string_view name = method.Name();
        if (std::ranges::find(EntryMethods, name) != EntryMethods.end()) continue;
        for (const std::string_view meant : EntryMethods) {
            if (Core::EqualsIgnoreCase(name, meant) || Core::EditDistance(name, meant) <= 2) {
                return Core::Format("\"{0}\" describes \"{1}\", which the framework never calls; it calls \"{2}\".",
                                    EntryType, name, meant);
            }
        }
    }
    return std::nullopt;
}

RunTimeModel_HotCode::RunTimeModel_HotCode() {
    for (const std::string_view module : CodeRuntime::LibraryModules) {
        m_aotMetaAssemblyFiles.push_back(CodeRuntime::AssetKeyOf(module));
    }
}

Core::Task<> RunTimeModel_HotCode::Load() {
    m_isLoadingFinished = m_isShutDown = false;
    if (!co_await LoadAots() || !co_await LoadAssembly()) co_return;
    OnStarUp();
    if (m_isShutDown) co_return;
    m_isLoadingFinished = true;
    m_onFinished();
}

Core::Task<bool> RunTimeModel_HotCode::LoadAots() {
    co_await m_loading.Join();
    m_handleAot =
        GameApp::Resources->LoadAssetsAsync<Host::TextAsset>(m_aotMetaAssemblyFiles, {}, Host::MergeMode::Union, true);
    const auto assets = co_await m_handleAot;
    if (!m_handleAot.Succeeded()) {
        VLog::LogError("Main.HotCode.LoadAOT  loadError!!!");
        m_lacksContent = m_handleAot.IsValid();
        co_return false;
    }
    constexpr auto mode = Host::MetadataMode::SuperSet;
    for (const auto& asset : assets) {
        const auto metadata = Decrypt(*asset);
        if (!metadata) co_return false;
        const Host::MetadataResult result = CodeRuntime::RegisterModuleMetadata(*metadata, mode);
        VLog::LogFormat("RegisterModuleMetadata:{0}. mode:{1} ret:{2}", asset->name, mode, result);
        // A game built for another interface would run against headers that are not this library's.
        if (result == Host::MetadataResult::InterfaceMismatch) {
            VLog::LogError("[HotCodeManager] ", asset->name, " was built for another interface than ",
                           CodeRuntime::InterfaceVersion, '.');
            co_return false;
        }
    }
    co_return true;
}

Core::Task<bool> RunTimeModel_HotCode::LoadAssembly() {
    co_await m_loading.Join();
    m_handlerKelmoraAssembly = Request(HubModule);
    co_await m_handlerKelmoraAssembly;
    if (!HasArrived(HubModule, m_handlerKelmoraAssembly)) co_return false;
    if (!LoadModule(HubModule, m_handlerKelmoraAssembly) || m_isShutDown) co_return false;

    m_handleBattleAssembly = Request(BattleModule);
    m_handleHotAssembly = Request(MainModule);
    co_await m_handleBattleAssembly;
    co_await m_handleHotAssembly;
    const bool hasBattle = HasArrived(BattleModule, m_handleBattleAssembly);
    const bool hasMain = HasArrived(MainModule, m_handleHotAssembly);
    if (!hasBattle || !hasMain || !LoadModule(BattleModule, m_handleBattleAssembly)) co_return false;

    const Core::Module* main = LoadModule(MainModule, m_handleHotAssembly);
    co_return main && !m_isShutDown && CreateEntry(*main);
}

bool RunTimeModel_HotCode::HasArrived(std::string_view module, const Host::OperationHandle& handle) {
    if (handle.Succeeded()) return true;
    VLog::LogError("[HotCodeManager] load fail!!!", CodeRuntime::AssetKeyOf(module));
    m_lacksContent |= handle.IsValid();  // A teardown releases it.
    return false;
}

bool RunTimeModel_HotCode::CreateEntry(const Core::Module& module) {
    Core::Boxed entry;
    try {
        entry = CodeRuntime::CreateInstance(module, EntryType);
    } catch (const Host::CodeError& failure) {
        VLog::LogError("[HotCodeManager] ", failure.what());
    }
    if (!entry.object || m_isShutDown) return false;

    m_mainClass = entry;
    m_onStarUp = entry.type->FindMethod("OnStarUp");
    m_onShutDown = entry.type->FindMethod("OnShutDown");
    m_applicationFocus = entry.type->FindMethod("OnApplicationFocus");
    m_onApplicationPause = entry.type->FindMethod("OnApplicationPause");
    m_onApplicationQuit = entry.type->FindMethod("OnApplicationQuit");
    m_getLanguageInfoByID = entry.type->FindMethod("GetLanguageInfoByID");
    // Without it the game would never start, and the update screen would wait for good; a near miss of another is
    // never called.
    if (const auto fault = EntryFault(module)) {
        m_onStarUp ? VLog::LogWarning("[HotCodeManager] ", *fault) : VLog::LogError("[HotCodeManager] ", *fault);
    }
    return true;
}

void RunTimeModel_HotCode::OnShutDown() {
    if (std::exchange(m_isShutDown, true)) return;
    m_loading.Cancel();
    const Core::ScopeExit release([this] { ReleaseAll(); });
    Call(m_onShutDown);
}

void RunTimeModel_HotCode::OnApplicationFocus(bool hasFocus) {
    if (m_isLoadingFinished) Call(m_applicationFocus, {hasFocus});
}

void RunTimeModel_HotCode::OnApplicationPause(bool pauseStatus) {
    if (m_isLoadingFinished) Call(m_onApplicationPause, {pauseStatus});
}

void RunTimeModel_HotCode::OnApplicationQuit() {
    if (m_isLoadingFinished) Call(m_onApplicationQuit);
}

std::string RunTimeModel_HotCode::GetLanguageInfoByID(LanguageType languageType, int32_t id) {
    return Call(m_getLanguageInfoByID, {languageType, id}).ToString();
}

Core::Value RunTimeModel_HotCode::Call(const Core::Method* method, const std::vector<Core::Value>& arguments) const {
    const Core::Boxed pinned = m_mainClass;
    return method ? method->Invoke(pinned.Get(), arguments) : Core::Value();
}

void RunTimeModel_HotCode::ReleaseAll() {
    m_onStarUp = m_onShutDown = m_getLanguageInfoByID = nullptr;
    m_applicationFocus = m_onApplicationPause = m_onApplicationQuit = nullptr;
    m_mainClass = {};
    for (const Host::OperationHandle& handle : std::initializer_list<Host::OperationHandle>{
             m_handleHotAssembly, m_handleAot, m_handlerKelmoraAssembly, m_handleBattleAssembly}) {
        if (handle.IsValid()) ResourcesManager::Release(handle);
    }
    m_isLoadingFinished = false;
}

}  // namespace Framework
