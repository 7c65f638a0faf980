#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Framework/Runtime/Basic/ViewModule/BaseViewModule.h"
#include "host/scene/Template.h"

namespace Framework {

enum class UILayers : int32_t { First, Second, Third, Four };
VELKO_ENUM(UILayers, First, Second, Third, Four)

/// What becomes of a screen's instance when it is closed.
enum class DestoryType : int32_t {
    Dont,       ///< Hidden, and kept for good.
    Immediate,  ///< Destroyed.
    Auto,       ///< Hidden, and destroyed once it has stayed closed for longer than `uiMaxLifeTime`.
};
VELKO_ENUM(DestoryType, Dont, Immediate, Auto)

enum class ViewState : int32_t { Null, Loading, Opened, Closed };
VELKO_ENUM(ViewState, Null, Loading, Opened, Closed)

/// The registration of one screen, and what the manager holds for it.
class ViewModuleData {
public:
    /// A screen that is in the scene already.
    ViewModuleData(Id id, Host::Ref<Host::SceneObject> sceneObject, DestoryType destoryType, bool setPadding)
        : m_id(id), m_sceneObject(sceneObject), m_destoryType(destoryType), SetPadding(setPadding) {}

    /// A screen that is made from a template. `loader` may be null.
    ViewModuleData(Id id, std::shared_ptr<BaseViewModuleLoader> loader, std::string assetPath, DestoryType destoryType,
                   bool setPadding)
        : m_id(id),
          m_assetPath(std::move(assetPath)),
          m_loader(std::move(loader)),
          m_destoryType(destoryType),
          SetPadding(setPadding) {}

    int32_t m_id;
    std::string m_assetPath;
    Host::Ref<Host::SceneObject> m_sceneObject;
    std::shared_ptr<BaseViewModuleLoader> m_loader;
    std::shared_ptr<Host::Template> m_template;
    Host::Ref<BaseViewModule> m_viewModule;
    DestoryType m_destoryType;
    ViewState m_viewState = ViewState::Null;
    int32_t layerId = 0;      ///< Of the last open.
    float lastCloseTime = 0;  ///< In scaled time; the largest float while it is open.
    bool SetPadding;          ///< Whether it is fitted to the safe area when it is placed.

private:
    friend class ViewModuleManager;

    enum class Transition { None, Opening, Closing };
    struct Load;

    std::shared_ptr<Load> m_load;  ///< There while it is `Loading`, even after a failure.
    Core::Task<> m_loaderWork;     ///< The loader's last `OnLoad`, or the `OnUnLoad` that waits for that.
    Transition m_transition = Transition::None;
    std::vector<Core::Action> m_afterTransition;
};

}  // namespace Framework
