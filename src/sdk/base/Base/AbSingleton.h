#pragma once

#include <concepts>

#include "core/Singleton.h"

namespace Velko::Base {

template <class T>
using AbSingleton = Core::Singleton<T>;

class IOnCreate {
public:
    virtual ~IOnCreate() = default;
    virtual void OnCreate() = 0;
};

struct CallOnCreate {
    void operator()(IOnCreate& instance) const { instance.OnCreate(); }

    template <class T>
        requires(!std::derived_from<T, IOnCreate>)
    void operator()(T& /*instance*/) const {}
};

/// A singleton whose `OnCreate`, if it is an `IOnCreate`, is called once, by the read that makes it.
template <class T>
using AbSingletonWithOnCreate = Core::PreparedSingleton<T, CallOnCreate>;

}  // namespace Velko::Base
