#pragma once

#include "host/scene/Scene.h"
#include "host/system/Application.h"

namespace Velko::Base {

/// The base of a component of which the latest to wake is the instance. Each survives scene changes.
/// `Core::Singleton` says what a class of the library must add. Main thread only.
template <class T>
class CComponentInstance : public Host::Component {
public:
    /// Makes one when there is none, unless the app is quitting: then the result may be empty.
    [[nodiscard]] static Host::Ref<T> Instance();

protected:
    void OnWake() override;
    void OnDestroy() override;
    virtual void OnInstanceCreate() {}
    virtual void OnInstanceDestroy() {}

private:
    static Host::Ref<T> _instance;
};

template <class T>
Host::Ref<T> CComponentInstance<T>::_instance;

template <class T>
Host::Ref<T> CComponentInstance<T>::Instance() {
    if (!_instance && !Host::Application::IsQuitting()) Host::CreatePersistent(_instance);
    return _instance;
}

template <class T>
void CComponentInstance<T>::OnWake() {
    _instance = static_cast<T*>(this);
    Owner()->KeepAcrossScenes();
    OnInstanceCreate();
}

template <class T>
void CComponentInstance<T>::OnDestroy() {
    OnInstanceDestroy();
    if (_instance == this) _instance = nullptr;
}

}  // namespace Velko::Base
