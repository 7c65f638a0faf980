#pragma once

#include <memory>
#include <vector>

#include "Framework/Runtime/Basic/RunTimeManager/BaseRunTimeModel.h"
#include "host/scene/Component.h"

namespace Framework {

struct RunTimeIDConnecterData {
    int32_t m_id = 0;
    Core::Value m_obj;
    const Core::Type* m_type = nullptr;
};

/// Loads, starts and ends the game's hot-update code. Without a `Load` the other operations do nothing.
class RunTimeManager : public Host::Component {
    VELKO_CLASS(RunTimeManager);

public:
    /// An earlier model is replaced without being shut down. The task ends with the loading, however that went; a
    /// failure that the game's own start throws is also its failure.
    Core::Task<> Load();

    void OnFixedUpdate();
    void OnStarUp();

    /// Also ends a loading that is under way, and empties `m_onFinished`.
    void OnShutDown();
    void OnApplicationFocus(bool hasFocus);
    void OnApplicationPause(bool pauseStatus);
    void OnApplicationQuit();

    /// Whether the game's code has started, and has not been torn down since.
    [[nodiscard]] bool IsRunning() const { return m_model && m_model->m_isLoadingFinished; }

    /// Whether the loading stopped because a code asset could not be loaded: one that no catalog knows, or whose
    /// bundle could not be downloaded or is damaged and could not be fetched again.
    [[nodiscard]] bool LacksContent() const { return m_model && m_model->m_lacksContent; }

    /// Empty while no entry object answers.
    [[nodiscard]] std::string GetInfoByID(LanguageType languageType, int32_t id) const;

    // Game code may call these; nothing is stored.
    void AddIDConnecter(const RunTimeIDConnecterData& /*data*/) {}
    void RemoveIDConnecter(const RunTimeIDConnecterData& /*data*/) {}
    void RemoveAllIDConnecters() {}
    [[nodiscard]] const std::vector<RunTimeIDConnecterData>* GetIDConnecterDatas(int32_t /*id*/) const {
        return nullptr;
    }
    [[nodiscard]] Core::OrderedMap<int32_t, std::vector<RunTimeIDConnecterData>> GetAllConnecterDatas() const {
        return {};
    }

    /// Raised when the game has started. `Load` takes a copy, so a handler added after it is not called.
    Core::Event<> m_onFinished;

private:
    std::shared_ptr<BaseRunTimeModel> m_model;
};

}  // namespace Framework
