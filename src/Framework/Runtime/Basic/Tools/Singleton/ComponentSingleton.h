#pragma once

#include "host/scene/Scene.h"

/// The base of a component of which one serves everybody. `Core::Singleton` says what a class of the library must add.
template <class T>
class ComponentSingleton : public Host::Component {
public:
    /// Takes the `T` that is in the scene, or else makes one; either way its object then survives scene changes.
    [[nodiscard]] static Host::Ref<T> Instance();

protected:
    /// Called by the read that finds or makes the instance.
    virtual void OnComponentSingletonInit() {}
};

template <class T>
Host::Ref<T> ComponentSingleton<T>::Instance() {
    static Host::Ref<T> instance;
    if (instance) return instance;
    instance = Host::FindComponent<T>();
    if (!instance) Host::CreatePersistent(instance);
    if (ComponentSingleton* made = instance.Get()) made->OnComponentSingletonInit();
    if (instance) instance->Owner()->KeepAcrossScenes();
    return instance;
}
