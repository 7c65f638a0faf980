/*
 * Switches a list's end row between its spinner and its closing note, and animates the spinner
 * while it is active. Turning needs no list, but scaling waits until `BindTo` has supplied both
 * list and item.
 */
#include "Framework/Runtime/Logic/UI/ScrollListUI/LoadingRow.h"

#include <algorithm>

#include "host/loop/Time.h"

namespace Framework::Logic::UI::ScrollListUI {

VELKO_DESCRIBE(LoadingRow, Host::Component) {
    VELKO_FIELDS(RotateRTF, ScaleRTF, RotateSpeed, MaxScaleSize, ObjNoMoreData, ObjLoading);
}

VELKO_DESCRIBE(ScrollListBottomLoadingItem, LoadingRow) {}

void LoadingRow::BindTo(Host::Ref<Host::ListView> list, Host::Ref<Host::ListItem> item) {
    m_list = list;
    m_item = item;
}

void LoadingRow::Show(bool loading) {
    if (ObjLoading) ObjLoading->SetActive(loading);
    if (ObjNoMoreData) ObjNoMoreData->SetActive(!loading);
}

void LoadingRow::OnLateFrame() {
    if (!ObjLoading || !ObjLoading->ActiveSelf()) return;
    if (RotateRTF) {
        // At 720 degrees a second, a frame of 1/60 second turns it by 12.
        RotateRTF->SetLocalEulerAngles(RotateRTF->LocalEulerAngles() -
                                       Host::Vector3(0, 0, RotateSpeed * Host::Time::DeltaTime()));
    }
    if (ScaleRTF && m_item && m_list && m_list->Viewport()) {
        ScaleRTF->SetSizeDelta(Host::Vector2(std::min(MaxScaleSize, VisibleSize(*m_list, *m_item))));
    }
}

float ScrollListBottomLoadingItem::VisibleSize(const Host::ListView& list, const Host::ListItem& item) const {
    // The corner's y falls from 0 at the viewport's top: in a viewport of 600, a corner at -560
    // leaves 40 visible.
    return list.ItemCornerInViewport(item, Host::ItemCorner::LeftTop).y + list.ViewportSize();
}

}  // namespace Framework::Logic::UI::ScrollListUI
