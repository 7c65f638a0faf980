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
    const float length = (allWidth - 2 * LeftRightPadding - 2 * Interval - Text_Content->PreferredWidth()) * 0.5F;
    for (const auto& line : {Image_LeftLine, Image_RightLine}) {
        if (line) line->GetRectLayout()->sizeDelta.x = length;
    }
    if (Image_RightLine) Image_RightLine->GetRectLayout()->anchoredPosition.x = -LeftRightPadding - length;
}

void LineTextCtrl::OnWake() {
    allWidth = Owner()->GetOrAddComponent<Host::RectLayout>()->GetRect().width;
    for (const auto& line : {Image_LeftLine, Image_RightLine}) {
        if (line) line->GetRectLayout()->anchoredPosition.x = LeftRightPadding;
    }
}

void LineTextCtrl::OnLateFrame() {
    if (!AutoRefresh || !Text_Content || Text_Content->GetText() == m_tempText) return;
    m_tempText = Text_Content->GetText();
    ForceLayout();
}

}  // namespace Framework::Logic::UI
