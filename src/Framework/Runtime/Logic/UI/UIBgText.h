#pragma once

#include <string>

#include "host/ui/Text.h"

namespace Framework::Logic::UI {

/// A text on a background that is laid out around it.
class UIBgText : public Host::Component {
    VELKO_CLASS(UIBgText);

public:
    /// Lays both out again, at once.
    void SetText(std::string text);

    Host::Ref<Host::Text> m_text;
};

}  // namespace Framework::Logic::UI
