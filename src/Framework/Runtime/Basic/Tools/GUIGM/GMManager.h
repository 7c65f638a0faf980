#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Framework/Runtime/Basic/Tools/Singleton/ComponentSingleton.h"

/// A page of the developer overlay. The game makes its pages with `Create`.
class GMPage {
public:
    /// Makes a page and registers it, which brings the overlay into being.
    template <std::derived_from<GMPage> Page, class... Args>
    static std::shared_ptr<Page> Create(Args&&... arguments);

    virtual ~GMPage() = default;

    /// The label of its tab.
    [[nodiscard]] virtual std::string PageName() const = 0;

    /// Declares its controls with `Host::DebugGui`.
    virtual void RenderPage() = 0;

    /// The overlay has just been opened.
    virtual void RefreshPage() {}

    bool isShow = true;  ///< Whether it has a tab. It is drawn while selected all the same.
};

/// The developer overlay: a window that can be dragged, whose button opens a row of tabs over the selected page.
/// Main thread only.
class GMManager final : public ComponentSingleton<GMManager> {
    VELKO_CLASS(GMManager);

public:
    void RegisterPage(std::shared_ptr<GMPage> page);
    void ClearAll();

    [[nodiscard]] bool IsOpen() const { return isGMActive; }

    /// In pixels from the upper-left corner of the screen.
    [[nodiscard]] Host::Rect ButtonWindow() const { return gmButtonRect; }

private:
    void OnWake() override;
    void OnDebugGui() override;
    void RenderToggleWindow();
    void RenderTabs();

    std::vector<std::shared_ptr<GMPage>> pages;
    size_t currentPageIndex = 0;
    bool isGMActive = false;
    Host::Rect gmButtonRect{10, 10, 300, 250};
};

extern template class ComponentSingleton<GMManager>;

template <std::derived_from<GMPage> Page, class... Args>
std::shared_ptr<Page> GMPage::Create(Args&&... arguments) {
    auto page = std::make_shared<Page>(std::forward<Args>(arguments)...);
    GMManager::Instance()->RegisterPage(page);
    return page;
}

// Two names that authored content may carry. Neither does anything.

class PathDebugger final : public Host::Component {
    VELKO_CLASS(PathDebugger);
};

namespace Log {
class GMAutoFight {
    VELKO_CLASS(GMAutoFight);
};
}  // namespace Log
