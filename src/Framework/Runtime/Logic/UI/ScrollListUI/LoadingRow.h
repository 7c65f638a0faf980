#pragma once

#include "host/ui/ListView.h"

namespace Framework::Logic::UI::ScrollListUI {

/// The row at one end of a list, which shows a spinner or a note that there is no more. The spinner grows as the row
/// scrolls into view.
class LoadingRow : public Host::Component {
    VELKO_CLASS(LoadingRow);

public:
    void SetActive(bool active) { Owner()->SetActive(active); }
    void SetAsLoading() { Show(true); }
    void SetAsNoMoreData() { Show(false); }

    Host::Ref<Host::RectLayout> RotateRTF;
    Host::Ref<Host::RectLayout> ScaleRTF;
    float RotateSpeed = 720;  ///< Degrees a second.
    float MaxScaleSize = 100;
    Host::Ref<Host::SceneObject> ObjNoMoreData;
    Host::Ref<Host::SceneObject> ObjLoading;

protected:
    /// How far the row reaches into the viewport.
    [[nodiscard]] virtual float VisibleSize(const Host::ListView& list, const Host::ListItem& item) const = 0;

    void BindTo(Host::Ref<Host::ListView> list, Host::Ref<Host::ListItem> item);

private:
    void OnLateFrame() override;
    void Show(bool loading);

    Host::Ref<Host::ListView> m_list;
    Host::Ref<Host::ListItem> m_item;
};

/// The last row of a list.
class ScrollListBottomLoadingItem : public LoadingRow {
    VELKO_CLASS(ScrollListBottomLoadingItem);

public:
    void SetScroll(Host::Ref<Host::ListView> list) { BindTo(list, Owner()->GetComponent<Host::ListItem>()); }

private:
    [[nodiscard]] float VisibleSize(const Host::ListView& list, const Host::ListItem& item) const override;
};

}  // namespace Framework::Logic::UI::ScrollListUI
