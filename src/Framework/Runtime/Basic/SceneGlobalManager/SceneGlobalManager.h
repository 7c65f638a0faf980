#pragma once

#include <memory>
#include <string>

#include "Framework/Runtime/Basic/SceneGlobalManager/CurveScriptable.h"
#include "host/scene/SceneObject.h"

namespace Framework {

/// The game's provider of the objects that all its scenes share.
class ISceneGlobalManager {
public:
    virtual ~ISceneGlobalManager() = default;

    virtual std::shared_ptr<CurveScriptable> GetCurve() = 0;
    virtual Host::Ref<Host::SceneObject> GetGlobalGameObject(const std::string& path) = 0;
    virtual void Load(Core::Action finished) = 0;
    virtual void UnLoad(Core::Action finished) = 0;
};

/// Forwards to the provider. Without one the answers are empty, and `finished` is never called.
class SceneGlobalManager : public Host::Component {
    VELKO_CLASS(SceneGlobalManager);

public:
    void OnInit() {}
    void OnDeInit() { SetManager(nullptr); }
    void SetManager(std::shared_ptr<ISceneGlobalManager> manager) { m_manager = std::move(manager); }

    [[nodiscard]] std::shared_ptr<CurveScriptable> Curve() const;
    [[nodiscard]] Host::Ref<Host::SceneObject> GetGlobalGameObject(const std::string& path) const;
    void Load(Core::Action finished) const;
    void UnLoad(Core::Action finished) const;

private:
    std::shared_ptr<ISceneGlobalManager> m_manager;
};

}  // namespace Framework
