#pragma once

#include "core/Singleton.h"

using Core::Singleton;  // NOLINT(google-global-names-in-headers): games know it by this name too.

class IInitializable {
public:
    virtual ~IInitializable() = default;
    virtual void OnInit() = 0;
};

struct CallOnInit {
    void operator()(IInitializable& instance) const { instance.OnInit(); }
};

/// A singleton whose `OnInit` is called once, by the read that makes it.
template <class T>
using InitializableSingleton = Core::PreparedSingleton<T, CallOnInit>;
