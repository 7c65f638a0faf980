/*
 * Collects the console's messages and the average frame time, and shows both through `DebugGui`.
 * One persistent `Panel` does it all: `Keep` gathers lines as they are logged, `OnFrame` renews
 * the time, and `OnDebugGui` draws whatever the two have left.
 */
#include "host/debug/DebugPanel.h"

#include <algorithm>
#include <deque>

#include "core/Event.h"
#include "host/debug/DebugGui.h"
#include "host/display/Screen.h"
#include "host/loop/Time.h"
#include "host/scene/Scene.h"

namespace Host::DebugPanel {
namespace {

// Window ids are shared with all other callers of `DebugGui::Window`, so these two must not be
// used elsewhere.
constexpr int32_t ButtonWindow = -1;
constexpr int32_t ConsoleWindow = -2;
constexpr Vector2 ButtonSize(96, 32);
constexpr int32_t FontSize = 16;
constexpr size_t LinesKept = 50;
constexpr size_t LongestLine = 400;
constexpr float SampleSeconds = 0.5F;

Color ColorOf(Core::LogKind kind) {
    if (kind == Core::LogKind::Log) return Color::White();
    return kind == Core::LogKind::Warning ? Color{1, 0.9F, 0.2F, 1} : Color{1, 0.35F, 0.3F, 1};
}

class Panel final : public Component {
    struct Line {
        std::string text;
        Color color;
    };

    void OnWake() override {
        DebugGui::Start();
        Core::Console::MessageReceived().Add(Core::Bind(this, &Panel::Keep));
    }

    void Keep(const std::string& message, const std::string& /*stackTrace*/, Core::LogKind kind) {
        // Without a line break `find` gives the largest `size_t`, and the limit wins: of 1000
        // characters 400 remain.
        const auto firstLine = std::string_view(message).substr(0, std::min(message.find('\n'), LongestLine));
        m_lines.push_back({Core::Console::RenderColorTags(firstLine, false), ColorOf(kind)});
        if (m_lines.size() > LinesKept) m_lines.pop_front();
        // Beyond any content, so the view jumps to the newest line.
        m_scroll.y = std::numeric_limits<float>::max();
    }

    void OnFrame() override {
        m_sampled += Time::UnscaledDeltaTime();
        ++m_frames;
        // The first frame passes at once, so that the button is not blank for half a second.
        if (m_sampled < SampleSeconds && !m_frameTime.empty()) return;
        // 30 frames in 0.5 seconds give "16.7 ms".
        m_frameTime = Core::Format("{0:0.0} ms", m_sampled * 1000 / static_cast<float>(m_frames));
        m_sampled = 0;
        m_frames = 0;
    }

    void OnDebugGui() override {
        const Vector2 screen = Screen::Size();
        static_cast<void>(DebugGui::Window(ButtonWindow, {screen.x - ButtonSize.x, 0, ButtonSize.x, ButtonSize.y}, [&] {
            if (DebugGui::Button(m_frameTime, Rect{0, 0, ButtonSize.x, ButtonSize.y}, FontSize)) m_open = !m_open;
        }));
        if (!m_open) return;
        static_cast<void>(DebugGui::Window(ConsoleWindow, {0, ButtonSize.y, screen.x, screen.y / 3}, [&] {
            // The returned position must be kept, or the view would take the old one for a request
            // to jump.
            m_scroll = DebugGui::ScrollView(m_scroll, {}, [&] {
                // A copy, since drawing a line may write to the console.
                for (const Line& line : std::deque(m_lines)) DebugGui::Label(line.text, FontSize, line.color);
            });
        }));
    }

    std::deque<Line> m_lines;
    std::string m_frameTime;
    Vector2 m_scroll;
    float m_sampled = 0;
    int32_t m_frames = 0;
    bool m_open = false;
};

Ref<Panel> panel;

}  // namespace

void Start() {
    if (!panel) CreatePersistent(panel);
}

bool IsStarted() { return static_cast<bool>(panel); }

}  // namespace Host::DebugPanel
