#pragma once

#include "host/scene/Scene.h"

namespace Velko {

/// A service that lives on a hidden object of its own, named after its class, which survives scene changes.
class VelkoComponentManagerBase : public Host::Component {
    VELKO_CLASS(VelkoComponentManagerBase);

public:
    void InitMgr() { Init(); }

protected:
    /// Called once, by the read of `Instance` that makes the manager.
    virtual void Init() {}

    /// Gives `instance`, after making and initialising it when there is none or it has been destroyed.
    template <class T>
    static Host::Ref<T> GetOrCreate(Host::Ref<T>& instance) {
        if (instance) return instance;
        Host::CreatePersistent(instance);
        instance->Owner()->hideFlags = HiddenFromTools;
        instance->InitMgr();
        return instance;
    }

private:
    static constexpr int32_t HiddenFromTools = 3;
};

/// The base of such a service `T`. `Core::Singleton` says what a class of the library must add. Main thread only.
template <class T>
class VelkoComponentManager : public VelkoComponentManagerBase {
public:
    [[nodiscard]] static Host::Ref<T> Instance();
    [[nodiscard]] static bool IsHaveInstance();

private:
    static Host::Ref<T> sInstance;
};

template <class T>
Host::Ref<T> VelkoComponentManager<T>::sInstance;

template <class T>
Host::Ref<T> VelkoComponentManager<T>::Instance() {
    return GetOrCreate(sInstance);
}

template <class T>
bool VelkoComponentManager<T>::IsHaveInstance() {
    return static_cast<bool>(sInstance);
}

}  // namespace Velko
