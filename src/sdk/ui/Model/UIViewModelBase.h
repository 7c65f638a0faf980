#pragma once

#include "core/reflection/Reflection.h"

namespace Velko::UI::CN::Model {

/// Marks a described field of a view model that `Init` leaves unnamed, and that may be null. It can still be bound.
struct NonPublic {};

/// The data behind screens, which outlives them: described fields of bindable types. A field holds its value in place,
/// or through a `shared_ptr`, which the first binding fills if it is null. Main thread only.
class UIViewModelBase {
    VELKO_CLASS(UIViewModelBase);

public:
    virtual ~UIViewModelBase() = default;

    /// Tells each bindable value its field's name and this class's, and then calls `OnInit`. For the module.
    void Init();

    // For the game. The library calls neither.
    virtual void OnReady() {}
    virtual void Clear() {}

protected:
    virtual void OnInit() {}
};

}  // namespace Velko::UI::CN::Model
