#pragma once

#include <string>

#include "host/ui/Image.h"
#include "host/ui/Text.h"

namespace Framework::Logic::UI {

/// A title between two lines, which take the room that it leaves.
class LineTextCtrl : public Host::Component {
    VELKO_CLASS(LineTextCtrl);

public:
    void SetText(std::string text);
    void ForceLayout();

    float Interval = 10;           ///< Between the text and each line.
    float LeftRightPadding = 100;  ///< Between each line and the edge.
    Host::Ref<Host::Image> Image_LeftLine;
    Host::Ref<Host::Image> Image_RightLine;
    Host::Ref<Host::Text> Text_Content;
    bool AutoRefresh = false;  ///< Also follows a text that is set from elsewhere.

protected:
    void OnWake() override;
    void OnLateFrame() override;

private:
    std::string m_tempText;
    float allWidth = 0;  ///< As it was when it woke.
};

}  // namespace Framework::Logic::UI
