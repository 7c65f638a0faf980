#pragma once

#include <string>
#include <string_view>

#include "host/ui/Text.h"

namespace Framework::Logic::UI {

/// What the framework's two texts share: the replacements in texts from tables, and shrinking to fit.
class FittingText : public Host::Text {
    VELKO_CLASS(FittingText);

public:
    /// How many lines the last mesh has, if `bestFitWrapFirst` is on.
    [[nodiscard]] int32_t VisibleLines() const { return m_visibleLines; }

    bool m_autoLine = true;    ///< A backslash followed by n becomes a line feed.
    bool m_autoSpace = false;  ///< Spaces become ones that do not break.

    /// With the style's best fit, takes the largest size at which no character is cut off.
    bool bestFitWrapFirst = false;

protected:
    FittingText() = default;

    /// Shows the text with the replacements made.
    void SetSourceText(std::string text);

    void OnPopulateMesh(Host::VertexSet& mesh) override;

private:
    int32_t m_visibleLines = 0;
};

}  // namespace Framework::Logic::UI
