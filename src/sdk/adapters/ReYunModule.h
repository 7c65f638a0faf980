#pragma once

#include <memory>

#include "sdk/base/Module/IModule.h"

namespace Velko::Adapters {

class IReYunAPI {
public:
    virtual ~IReYunAPI() = default;

    /// Begins the start-up, which goes on after this has returned.
    virtual void Create() = 0;
    [[nodiscard]] virtual bool IfEnable() const = 0;
};

/// For a platform without the attribution SDK.
class DummyImplment final : public IReYunAPI {
public:
    void Create() override {}
    [[nodiscard]] bool IfEnable() const override { return false; }
};

namespace ReYunAPIHelper {

/// A new implementation for this platform, whose start-up has begun.
[[nodiscard]] std::shared_ptr<IReYunAPI> GetReYunAPI();

}  // namespace ReYunAPIHelper

/// The attribution of the official channels.
class ReYunModule final : public Base::IModule {
    VELKO_CLASS(ReYunModule);

public:
    void Create(const Core::Value& moduleParameter) override;
    void Destroy() override {}

private:
    std::shared_ptr<IReYunAPI> m_api;
};

}  // namespace Velko::Adapters
