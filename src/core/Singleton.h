#pragma once

namespace Core {

/// The one `T` of the process: made on first use, never destroyed. A `T` with a private constructor befriends this.
///
/// A singleton of the library is instantiated in the library (`extern template class` beside the class, `template
/// class` in its .cpp file), or else each load of a module that used it would have an instance of its own.
template <class T>
class Singleton {
public:
    [[nodiscard]] static T& Instance();
};

template <class T>
T& Singleton<T>::Instance() {
    static T& instance = *new T;
    return instance;
}

/// The same, with `Prepare` called once after the instance is stored, so that it may use `Instance` itself.
/// Main thread only.
template <class T, class Prepare>
class PreparedSingleton {
public:
    [[nodiscard]] static T& Instance();
};

template <class T, class Prepare>
T& PreparedSingleton<T, Prepare>::Instance() {
    static T* instance = nullptr;
    if (!instance) {
        instance = new T;
        Prepare()(*instance);
    }
    return *instance;
}

}  // namespace Core
