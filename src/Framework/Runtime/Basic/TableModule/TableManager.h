#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/scene/Component.h"

namespace Framework {

/// The game's loader of its data tables. The framework holds it for the game, and never calls it.
class ITableManager {
public:
    virtual ~ITableManager() = default;

    virtual void InitialiseLocalModels() = 0;
    virtual void Load(const std::string& fileName, Core::Action callBack) = 0;
    virtual void LoadAll(Core::Action callBack) = 0;
    virtual void Loads(const std::vector<std::string>& fileNames, Core::Action callBack) = 0;
    virtual void UnLoad(const std::string& fileName) = 0;
    virtual void UnLoadALl() = 0;
    virtual void DeInitialiseLocalModels() = 0;
};

/// Holds the table loader until it is replaced, or the teardown drops it.
class TableManager : public Host::Component {
    VELKO_CLASS(TableManager);

public:
    void SetITableManager(std::shared_ptr<ITableManager> manager) { m_manager = std::move(manager); }
    [[nodiscard]] std::shared_ptr<ITableManager> GetITableManager() const { return m_manager; }

private:
    std::shared_ptr<ITableManager> m_manager;
};

}  // namespace Framework
