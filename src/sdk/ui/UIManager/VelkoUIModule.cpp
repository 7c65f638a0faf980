/*
 * Opens screens from their configuration, places them on one of four canvases and closes them
 * again. Opening creates the logic object by class name, registers it in m_allUIs and starts its
 * load, whose callback attaches the asset and opens the screen. Popups and loading screens are
 * keyed by configuration id and also stand in _popQueue, while tips are keyed by instance id and
 * stay out of it. Closing may run hooks that open or close other screens, so loops work on copies
 * and look registrations up again.
 */
#include "sdk/ui/UIManager/VelkoUIModule.h"

#include <algorithm>
#include <limits>

#include "core/text/Text.h"
#include "host/display/Screen.h"
#include "host/scene/Scene.h"
#include "sdk/base/Module/SDKModuleMananger.h"
#include "sdk/ui/Util/ReflectionUtil.h"

namespace Velko::UI::CN {
namespace {

const Core::Type* FindClass(std::string_view className) {
    // For "HotFix.Shop, HotFix" this looks up the type HotFix.Shop in the module HotFix only. If
    // that module or type is not found, the result is null, with no search elsewhere.
    if (const auto pieces = Core::Split(className, ','); pieces.size() > 1) {
        const Core::Module* module = Core::Module::Find(Core::Trim(pieces[1]));
        return module ? module->FindType(Core::Trim(pieces[0])) : nullptr;
    }
    static auto& screens = *new ReflectionUtil::TypeCache(&ReflectionUtil::GetTypesImplementingInterface<UILogicBase>);
    for (const Core::Type* type : screens.Get()) {
        if (type->FullName() == className) return type;
    }
    // Reached when no known screen class has this name; the first module that knows the name wins.
    for (const Core::Module* module : Core::Module::All()) {
        if (const Core::Type* type = module->FindType(className)) return type;
    }
    return nullptr;
}

void RequireClassName(const GameUIConfig& config) {
    if (config.UILogicClassName.empty()) throw Core::InvalidOperationError("UILogicClassType is not set.");
}

VelkoUIModule::Screen CreateScreen(const GameUIConfig& config) {
    auto screen = VelkoUIModule::CreateInstanceFromClassName(config.UILogicClassName);
    screen->SetUILogicConfig(config);
    return screen;
}

void LoadAndOpen(const VelkoUIModule::Screen& screen, Host::Ref<Host::Canvas> layer,
                 std::optional<int32_t> sortingOrder, UILogicBase::Arguments args) {
    // The callback holds its own reference to the screen, which keeps it alive until the load ends
    // even if it is unregistered meanwhile. Nothing here waits for the task, so the opening call
    // can return before the screen is open.
    screen->PrepareAsset([=, given = std::move(args)](bool ok, Host::Ref<Host::SceneObject> /*root*/) {
        if (!ok) return;
        const auto asset = screen->Asset;
        // The asset gets its parent and order before the hooks run, so they see it in its final
        // place.
        asset->SetParent(layer->Owner());
        if (sortingOrder) asset->SetSortOder(*sortingOrder);
        screen->BeforeOpen(given);
        screen->Open(given);
    });
}

}  // namespace

VELKO_DESCRIBE(GameUILayer, Host::Component) {}
VELKO_DESCRIBE(VelkoUIModule, Base::IModule) {}

VelkoUIModule& VelkoUIModule::Get() { return *Base::SDKModuleMananger::Instance().GetOrCreateModule<VelkoUIModule>(); }

void VelkoUIModule::Create(const Core::Value& /*moduleParameter*/) {
    if (!_instance) _instance = Host::Scene::Persistent().CreateObject(Core::TypeOf<VelkoUIModule>().Name());
    PopLayer = DisplayUtil::getUICanvasAndAddTo("PopLayer", _instance, 9000);
    LoadingLayer = DisplayUtil::getUICanvasAndAddTo("LoadingLayer", _instance, 10000);
    NoticeLayer = DisplayUtil::getUICanvasAndAddTo("NoticeLayer", _instance, 11000);
    TipsLayer = DisplayUtil::getUICanvasAndAddTo("TipsLayer", _instance, 12000);

    Core::Console::Log("Screen resolution has changed.");
    if (Host::Screen::Size() == DisplayUtil::DesignResolution) return;
    for (const auto& layer : {PopLayer, LoadingLayer, NoticeLayer, TipsLayer}) DisplayUtil::RefreshCanvasScaler(layer);
}

void VelkoUIModule::Destroy() { throw Core::NotImplementedError("The screen module cannot be destroyed."); }

VelkoUIModule::Screen VelkoUIModule::CreateInstanceFromClassName(std::string_view className) {
    if (Core::Trim(className).empty()) throw Core::ArgumentError("Class name cannot be null or empty. (className)");
    const Core::Type* type = FindClass(className);
    if (!type) {
        throw Core::InvalidOperationError(
            Core::Format("Cannot find type {0}.\nA screen's class is described, with VELKO_CLASS and VELKO_DESCRIBE, "
                         "in a module that is loaded, and named by its full dotted name.",
                         className));
    }
    return type->Create<UILogicBase>();
}

void VelkoUIModule::AddUIConfig(const GameUIConfig& config) {
    // The first configuration for an id stays. An identical repeat is silent, and a differing one
    // only logs a warning.
    if (_uiConfigsDic.TryAdd(config.ID, config)) return;
    const GameUIConfig& kept = _uiConfigsDic.At(config.ID);
    if (kept.UILogicClassName == config.UILogicClassName && kept.AssetPath == config.AssetPath) return;
    Core::Console::Warning(
        Core::Format("UIConfig {0} is configured already, with {1} and \"{2}\": the later {3} and "
                     "\"{4}\" is ignored. Give each screen an id of its own.",
                     config.ID, kept.UILogicClassName, kept.AssetPath, config.UILogicClassName, config.AssetPath));
}

GameUIConfig VelkoUIModule::ConfigOf(uint32_t id) const {
    if (const GameUIConfig* config = _uiConfigsDic.Find(id)) return *config;
    throw Core::InvalidOperationError(Core::Format("UIConfig is not find:{0}", id));
}

void VelkoUIModule::OpenPopupUI(uint32_t id, Arguments args) {
    const GameUIConfig config = ConfigOf(id);
    // At the maximum the index starts again just above the number of configurations: with 12 of
    // them, 2147483646 steps to 2147483647 and becomes 13. It also advances when the popup turns
    // out to be open already, so values can be skipped.
    if (++_PopSortingIndex == std::numeric_limits<int32_t>::max()) {
        _PopSortingIndex = static_cast<int32_t>(_uiConfigsDic.size()) + 1;
    }
    OpenStacked(config, PopLayer, _PopSortingIndex, std::move(args));
}

void VelkoUIModule::OpenLoadingUI(uint32_t id, Arguments args) {
    OpenStacked(ConfigOf(id), LoadingLayer, std::nullopt, std::move(args));
}

void VelkoUIModule::OpenStacked(const GameUIConfig& config, Host::Ref<Host::Canvas> layer,
                                std::optional<int32_t> sortingOrder, Arguments args) {
    RequireClassName(config);
    // A second request for an open or still loading id is dropped, along with its arguments.
    if (IsOpen(config.ID)) return;
    const Screen screen = CreateScreen(config);
    // Registered before the load starts, so that a close or a repeated open during the load finds
    // it.
    m_allUIs.Add(config.ID, screen);
    _popQueue.push_back(screen);
    LoadAndOpen(screen, layer, sortingOrder, std::move(args));
}

void VelkoUIModule::OpenpTipsUI(uint32_t id, Arguments args) {
    const GameUIConfig config = ConfigOf(id);
    RequireClassName(config);
    const Screen screen = CreateScreen(config);
    // The instance id as key lets one configuration be open several times: two tips with id 7
    // could stand under 10001 and 10002.
    const uint32_t key = screen->InstanceId();
    if (IsOpen(key)) Core::Console::Error(Core::Format("### OpenpTipsUI Error:{0}", key));
    m_allUIs.Add(key, screen);
    LoadAndOpen(screen, TipsLayer, std::nullopt, std::move(args));
}

void VelkoUIModule::ClosePopUI(uint32_t aId) {
    const Screen screen = IsOpen(aId) ? m_allUIs.At(aId) : nullptr;
    // Unregistered before the hooks run, so OnClose may open the same id again. For an id that is
    // not open, the screen is null, the error is logged and nothing is closed.
    m_allUIs.Remove(aId);
    if (std::erase(_popQueue, screen) == 0) Core::Console::Error(Core::Format("ClosePopUI Error:{0}", aId));
    if (screen) CloseAndDestroy(screen);
}

void VelkoUIModule::PopDownTo(uint32_t id, bool inclusive) {
    // The second test turns away a tip's instance id, which can be a key in m_allUIs without being
    // a configuration id.
    if (!IsOpen(id) || !_uiConfigsDic.Contains(id)) return;
    // Walks a copy from the newest down, because ClosePopUI edits the queue. With 1, 2, 3 queued,
    // going down to 1 closes 3 and 2, and also 1 if inclusive. The count skips a screen that
    // another one's hook has already closed.
    for (const Screen& screen : std::vector(_popQueue.rbegin(), _popQueue.rend())) {
        const bool reached = screen->id() == id;
        if ((inclusive || !reached) && std::ranges::count(_popQueue, screen) > 0) ClosePopUI(screen->id());
        if (reached) return;
    }
}

void VelkoUIModule::ClearAllUI() {
    // The copy fixes the set to close: screens opened by a closing hook are not in it and stay
    // open, and those already closed by a hook fail the KeyOf test.
    for (const auto& [key, screen] : Core::OrderedMap(m_allUIs)) {
        if (KeyOf(screen)) requestCloseUI(screen);
    }
}

void VelkoUIModule::requestCloseUI(const Screen& uiLogicBase) {
    if (!KeyOf(uiLogicBase)) return Core::Console::Error("CloseUIByInstanceId Error:" + uiLogicBase->InstanceName());
    std::erase(_popQueue, uiLogicBase);
    CloseAndDestroy(uiLogicBase);
}

std::optional<uint32_t> VelkoUIModule::KeyOf(const Screen& screen) const {
    // A popup is found under its configuration id and a tip under its instance id. Comparing the
    // holder matters because another screen may be registered under the same configuration id.
    for (const uint32_t key : {screen->InstanceId(), screen->id()}) {
        if (const Screen* holder = m_allUIs.Find(key); holder && *holder == screen) return key;
    }
    return std::nullopt;
}

void VelkoUIModule::CloseAndDestroy(const Screen& screen) {
    if (screen->State() == GameUIState::Closed) return;  // A call further up is closing it, and will destroy it.
    screen->Close();
    // Looked up only after Close, since hooks may have changed the map. After ClosePopUI the entry
    // is already gone, and a new screen opened under that id by OnClose is left alone.
    if (const auto key = KeyOf(screen)) m_allUIs.Remove(*key);
    screen->Destroy();
}

void VelkoUIModule::frameUpdate(float dt) const {
    for (const auto& [key, screen] : m_allUIs) screen->FrameUpdate(dt);
}

}  // namespace Velko::UI::CN
