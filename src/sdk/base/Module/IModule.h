#pragma once

#include "core/reflection/Reflection.h"

namespace Velko::Base {

/// A feature of the SDK, made once through `SDKModuleMananger`.
class IModule {
    VELKO_CLASS(IModule);

public:
    virtual ~IModule() = default;

    virtual void Create(const Core::Value& moduleParameter) = 0;
    virtual void Destroy() = 0;
};

class IModuleDepency {
public:
    virtual ~IModuleDepency() = default;
};

class IUpadateAblity {
public:
    virtual ~IUpadateAblity() = default;
    virtual void Update() = 0;
};

}  // namespace Velko::Base
