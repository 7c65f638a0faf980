/*
 * Draws the developer overlay in each debug GUI pass: first the draggable toggle window, then,
 * while open, the tabs and the selected page. Pages may call back into the manager while it is
 * using them, so it works on copies of their pointers.
 */
#include "Framework/Runtime/Basic/Tools/GUIGM/GMManager.h"

#include <algorithm>

#include "host/debug/DebugGui.h"
#include "host/display/Screen.h"

namespace Gui = Host::DebugGui;

template class ComponentSingleton<GMManager>;

VELKO_DESCRIBE(GMManager, Host::Component) { VELKO_FIELDS(gmButtonRect); }
VELKO_DESCRIBE(PathDebugger, Host::Component) {}

namespace Log {
VELKO_DESCRIBE(GMAutoFight) {}
}  // namespace Log

void GMManager::RegisterPage(std::shared_ptr<GMPage> page) {
    if (!page) throw Core::ArgumentNullError("There is no page to register.");
    pages.push_back(std::move(page));
}

void GMManager::ClearAll() {
    currentPageIndex = 0;
    // The list is already empty when the old pages are destroyed, so a page's destructor that
    // reaches the manager sees none of them.
    std::exchange(pages, {});
}

void GMManager::OnWake() { Gui::Start(); }

void GMManager::OnDebugGui() {
    gmButtonRect = Gui::Window(0, gmButtonRect, [this] { RenderToggleWindow(); });
    const Host::Vector2 room = Host::Screen::Size() - gmButtonRect.Size();
    // Keeps the whole window on the screen. At 1920 pixels wide, a 300 pixel window gets an `x`
    // from 0 to 1620. On a screen of 200 the room is -100, which `max` raises to 0, since `clamp`
    // needs an upper bound not below the lower.
    gmButtonRect.x = std::clamp(gmButtonRect.x, 0.0F, std::max(room.x, 0.0F));
    gmButtonRect.y = std::clamp(gmButtonRect.y, 0.0F, std::max(room.y, 0.0F));
    if (!isGMActive) return;

    Gui::Row([this] { RenderTabs(); });
    // The index can be out of range when there are no pages. The copied pointer keeps the page
    // alive if its drawing calls `ClearAll`.
    if (currentPageIndex < pages.size()) std::shared_ptr(pages[currentPageIndex])->RenderPage();
}

void GMManager::RenderToggleWindow() {
    const auto [x, y, width, height] = gmButtonRect;
    Gui::Box({0, 0, width, height});
    if (Gui::Button(isGMActive ? "关闭GM" : "开启GM", Host::Rect{(width - 280) / 2, (height - 120) / 2, 280, 120},
                    50)) {
        isGMActive = !isGMActive;
        // Walks a copy, as a page may register another while refreshing. `IsOpen` is already true
        // for them.
        if (isGMActive) std::ranges::for_each(std::vector(pages), &GMPage::RefreshPage);
    }
    Gui::DragWindow();
}

void GMManager::RenderTabs() {
    for (size_t index = 0; index < pages.size(); ++index) {
        const auto page = pages[index];
        if (page->isShow && Gui::Button(page->PageName(), Host::Vector2(200, 50), 20)) currentPageIndex = index;
    }
}
