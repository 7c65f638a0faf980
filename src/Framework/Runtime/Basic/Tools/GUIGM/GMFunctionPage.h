#pragma once

#include <string>

#include "Framework/Runtime/Basic/Tools/GUIGM/GMManager.h"

/// Shows a button for each shortcut, in the order added. All such pages share them, and they outlast the pages.
class GMFunctionPage : public GMPage {
public:
    /// A label that is taken is an `ArgumentError`.
    static void AddFunction(std::string label, Core::Action action);

    [[nodiscard]] std::string PageName() const override { return "GM快捷功能"; }
    void RenderPage() override;
};
