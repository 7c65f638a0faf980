/*
 * Sizes the lines on both sides of a title from the title's preferred width. The full width is
 * measured once, on waking, so a layout needs that to have happened and does not follow a later
 * resize.
 */
#include "Framework/Runtime/Logic/UI/LineTextCtrl.h"

#include "Log/Runtime/VLog.h"

namespace Framework::Logic::UI {

VELKO_DESCRIBE(LineTextCtrl, Host::Component) {
    VELKO_FIELDS(Interval, LeftRightPadding, Image_LeftLine, Image_RightLine, Text_Content, AutoRefresh);
}

void LineTextCtrl::SetText(std::string text) {
    if (!Text_Content) return VLog::LogError("LineTextCtrl.SetText() error , Text_Content is null!!!");
    Text_Content->SetText(std::move(text));
    ForceLayout();
}

void LineTextCtrl::ForceLayout() {
    if (!Text_Content) return;
    // With 800 in all, padding 100, interval 10 and a text 180 wide, each line gets (800 - 200 -
    // 20 - 180) / 2 = 200.
    const float length = (allWidth - 2 * LeftRightPadding - 2 * Interval - Text_Content->PreferredWidth()) * 0.5F;
    for (const auto& line : {Image_LeftLine, Image_RightLine}) {
        if (!line) continue;
        const auto rect = line->GetRectLayout();
        rect->SetSizeDelta({length, rect->SizeDelta().y});
    }
    if (Image_RightLine) {
        const auto rect = Image_RightLine->GetRectLayout();
        // This offset contains the length, so unlike the left line's it must be set again at each
        // layout: here -100 - 200 = -300.
        rect->SetAnchoredPosition({-LeftRightPadding - length, rect->AnchoredPosition().y});
    }
}

void LineTextCtrl::OnWake() {
    allWidth = Owner()->GetOrAddComponent<Host::RectLayout>()->GetRect().width;
    for (const auto& line : {Image_LeftLine, Image_RightLine}) {
        if (!line) continue;
        const auto rect = line->GetRectLayout();
        rect->SetAnchoredPosition({LeftRightPadding, rect->AnchoredPosition().y});
    }
}

void LineTextCtrl::OnLateFrame() {
    if (!AutoRefresh || !Text_Content || Text_Content->GetText() == m_tempText) return;
    m_tempText = Text_Content->GetText();
    ForceLayout();
}

}  // namespace Framework::Logic::UI
