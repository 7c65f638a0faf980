#pragma once

#include <mutex>
#include <vector>

#include "host/ui/Interaction.h"

/// Hands the pointer events of its object to whoever has subscribed.
class UIPointEvent final : public Host::Component, public Host::IPressHandler, public Host::IDragHandler {
    VELKO_CLASS(UIPointEvent);

public:
    /// Like a `Core::Event`, but any thread may add and remove.
    class Handlers {
    public:
        using Handler = Core::Delegate<void(const Host::PointerEvent&)>;

        void Add(Handler handler);
        void Remove(const Handler& handler);
        void operator()(const Host::PointerEvent& event);

    private:
        std::mutex m_lock;
        std::vector<Handler> m_handlers;
    };

    void OnPointerDown(const Host::PointerEvent& event) override { OnPointerDownHandler(event); }
    void OnDrag(const Host::PointerEvent& event) override { OnDragHandler(event); }
    void OnPointerUp(const Host::PointerEvent& event) override { OnPointerUpHandler(event); }

    Handlers OnPointerDownHandler;
    Handlers OnDragHandler;
    Handlers OnPointerUpHandler;
};
