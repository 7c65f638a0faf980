#pragma once

#include <memory>

#include "Framework/Runtime/Basic/EventSystem/EventPool.h"

namespace Framework {

/// With `CC_PreloadProgress`: how far the update screen's load bar may go, up to 1.
class EventArgsPreloadProgress final : public BaseEventArgs {
public:
    [[nodiscard]] float Value() const { return _progress; }

    std::shared_ptr<EventArgsPreloadProgress> SetData(float progress) {
        _progress = progress;
        return {shared_from_this(), this};
    }

    void Clear() override { _progress = 0; }

private:
    float _progress = 0;
};

}  // namespace Framework
