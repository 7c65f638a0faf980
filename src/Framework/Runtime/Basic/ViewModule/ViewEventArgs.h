/*
 * An event argument that carries one screen id, set by SetData and put back to 0 by Clear.
 */
#pragma once

#include <memory>

#include "Framework/Runtime/Basic/Base/Id.h"
#include "Framework/Runtime/Basic/EventSystem/EventPool.h"

namespace Framework {

/// Goes with `CC_ViewOpen` and `CC_ViewClose`.
class ViewEventArgs final : public BaseEventArgs {
public:
    std::shared_ptr<ViewEventArgs> SetData(Id viewName);
    void Clear() override;

    int32_t ViewName = 0;
};

}  // namespace Framework
