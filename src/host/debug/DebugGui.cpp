/*
 * Lets components declare debug controls as Dear ImGui items and turns the result into batches for
 * the host's renderer. Pointer events queue up in `Receive`; in the layout phase `RunPasses`
 * replays them one pass at a time, each pass calling the stage, which calls back into the public
 * functions here. `Draw` and `Covers` then report on the last pass. All of it shares the one
 * `state` that `Start` creates, and the current container exists only while the stage is being
 * called.
 */
#include "host/debug/DebugGui.h"

#include <algorithm>
#include <map>
#include <optional>

#include <glm/common.hpp>
#include <imgui.h>

#include "core/ScopeExit.h"
#include "host/display/Screen.h"
#include "host/graphics/TextGenerator.h"
#include "host/input/Input.h"
#include "host/loop/FrameLoop.h"
#include "host/loop/Time.h"
#include "host/scene/Stage.h"

// Dear ImGui lays out, and follows the pointer. Its own fonts have a fixed size and set of characters, so all text is
// set by the host's generator instead and added to its draw lists.
namespace Host::DebugGui {
namespace {

// Moving is left to `DragWindow`, so Dear ImGui must not move a window by itself.
constexpr ImGuiWindowFlags BareWindow = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground |
                                        ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoScrollWithMouse;
constexpr float FarthestScroll = 1e9F;

ImVec2 ToGui(Vector2 point) { return {point.x, point.y}; }
Vector2 FromGui(ImVec2 point) { return {point.x, point.y}; }

/// Between the screen's corner and the interface's, either way.
Vector2 Flipped(Vector2 point) { return {point.x, Screen::Size().y - point.y}; }

/// Where controls are being added: a window, or a scroll view.
struct Container {
    // Also the name of the next control, so the order of calls is what ties a control to its state
    // from pass to pass.
    int controls = 0;
    // None while items go one below the other; in a row, the number of items already placed in it.
    std::optional<int> itemsInRow;
    // Written by `DragWindow` and read by `Window` once the content has run.
    Vector2 draggedBy;
};

struct State {
    State();

    void Receive(const InputEvent& event);
    void RunPasses();
    void RunPass();

    std::shared_ptr<Font> font = std::make_shared<Font>();  ///< Its own, so that it never voids a canvas's glyphs.
    TextGenerator generator;
    std::vector<PointerInput> pointerEvents;
    // The pointer whose press is under way. Until it is released, events of other pointers are
    // dropped.
    std::optional<int32_t> heldPointer;
    // Rectangles on the screen, measured from the upper-left corner; renewed in each pass.
    std::vector<Rect> covered;
    std::map<ImGuiID, Vector2> scrollPositions;  ///< As last given out.
    std::optional<Container> container;          ///< None between passes.
    Vector2 grip;                                ///< Where within the dragged window the pointer holds it.
};

State* state = nullptr;

State::State() {
    font->files = Font::Default()->files;
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    // Keeps Dear ImGui from reading or writing a settings file.
    io.IniFilename = nullptr;
    // Allows more than 65536 vertices in a list with 16-bit indices. In return `AddBatch` must add
    // each command's `VtxOffset`.
    io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
    // `NewFrame` needs a built atlas even though no text is set from it.
    io.Fonts->Build();

    ImGuiStyle& style = ImGui::GetStyle();
    // Smoothed lines may be sampled from Dear ImGui's atlas, but `AddBatch` draws shapes without a
    // texture.
    style.AntiAliasedLines = style.AntiAliasedFill = false;
    style.WindowBorderSize = style.ScrollbarRounding = 0;
    // Windows below the minimum are enlarged, so a larger value would make small ones outgrow the
    // rectangle given to `Window`.
    style.WindowMinSize = {1, 1};
    style.WindowPadding = style.ItemSpacing = {4, 4};
    style.FramePadding = {4, 8};
    style.ScrollbarSize = style.GrabMinSize = 24;
    style.Colors[ImGuiCol_ChildBg] = {0, 0, 0, 0.75F};
    style.Colors[ImGuiCol_Button] = {0.16F, 0.29F, 0.48F, 0.95F};
}

// With no pointer held, `value_or` compares the event's pointer with itself, so any pointer may
// begin.
void State::Receive(const InputEvent& event) {
    const auto* input = std::get_if<PointerInput>(&event);
    if (!input || input->button != MouseButton::Left || heldPointer.value_or(input->pointerId) != input->pointerId) {
        return;
    }
    using Action = PointerInput::Action;
    if (input->action == Action::Down) heldPointer = input->pointerId;
    if (input->action == Action::Up) heldPointer.reset();
    // Successive moves collapse into the latest, which saves passes: down, move, move, up becomes
    // down, move, up. Presses and releases are kept, since each must be seen by a pass of its own.
    if (input->action == Action::Move && !pointerEvents.empty() && pointerEvents.back().action == Action::Move) {
        pointerEvents.pop_back();
    }
    pointerEvents.push_back(*input);
}

void State::RunPasses() {
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = ToGui(Screen::Size());
    // The frame's time is shared among its passes: 16 ms with three events gives four passes of 4
    // ms. The lower bound is there because Dear ImGui demands a time above zero.
    io.DeltaTime = std::max(Time::UnscaledDeltaTime() / static_cast<float>(pointerEvents.size() + 1), 1e-4F);
    for (const PointerInput& input : pointerEvents) {
        io.MousePos = ToGui(Flipped(input.position));
        // One pass for each change of the button. If a press and a release within one frame were
        // merged, the click would go unnoticed.
        if (input.action != PointerInput::Action::Move) io.MouseDown[0] = input.action == PointerInput::Action::Down;
        RunPass();
    }
    pointerEvents.clear();
    // Set after the replayed events, so that only the last pass scrolls and the wheel counts once.
    io.MouseWheel = Input::MouseScrollDelta().y;
    RunPass();
}

void State::RunPass() {
    covered.clear();
    ImGui::NewFrame();
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize(ToGui(Screen::Size()));
    // A window over the whole screen holds the controls that are declared outside any `Window`. It
    // stays behind the others when clicked, and is not entered in `covered`, so its empty parts do
    // not count as covered.
    ImGui::Begin("screen", nullptr, BareWindow | ImGuiWindowFlags_NoBringToFrontOnFocus);
    container.emplace(Container());
    Stage::Instance().DebugGui();
    container.reset();
    ImGui::End();
    ImGui::Render();
}

// The gate for every control: it throws before `Start` and between passes. Public functions reach
// it before their first Dear ImGui call, which would need a context and an open window.
Container& Current() {
    if (!state || !state->container) throw Core::InvalidOperationError("Debug controls belong in OnDebugGui.");
    return *state->container;
}

/// Runs `content` in the window or scroll view that has just been begun, and ends that also when it throws.
Container Fill(const Core::Action& content, void (*end)()) {
    // The content starts with a fresh container: names count from 0 again, and a row around it
    // does not extend into it.
    const Container outer = std::exchange(Current(), {});
    const Core::ScopeExit leave([&] {
        state->container = outer;
        end();
    });
    content();
    // The copy is made before `leave` restores the outer container, so the caller receives the
    // inner one, with its `draggedBy`.
    return Current();
}

// The first item of a row begins on a new line and raises the count to 1; from the second on,
// `SameLine` puts the item beside the one before.
void BeginItem() {
    std::optional<int>& items = Current().itemsInRow;
    if (items && (*items)++ > 0) ImGui::SameLine();
}

/// Begins an item that takes the pointer, and gives its name.
std::string BeginControl() {
    BeginItem();
    // Dear ImGui does not show what follows "##". It mixes the window into the id, so "##0" may
    // occur in several windows.
    return "##" + std::to_string(Current().controls++);
}

Rect LastItem() {
    const ImVec2 corner = ImGui::GetItemRectMin();
    const ImVec2 size = ImGui::GetItemRectSize();
    return {corner.x, corner.y, size.x, size.y};
}

// An item scrolled out of view covers nothing.
void CoverLastItem() {
    if (ImGui::IsItemVisible()) state->covered.push_back(LastItem());
}

// The width limits wrapping. The height stays 0 until `WriteOnLastItem` puts in the item's
// rectangle.
TextSettings SettingsFor(int32_t fontSize, float width) {
    return {{.font = state->font, .fontSize = fontSize, .truncate = false}, {0, 0, width, 0}};
}

void WriteOnLastItem(std::string_view text, TextSettings settings) {
    if (!ImGui::IsItemVisible()) return;
    const Rect item = LastItem();
    // The generator's y axis points up, Dear ImGui's down, so y is negated here and again on the
    // vertices. An item from y 10 to 30 becomes a rectangle from -30 to -10, and a vertex at -10
    // lands on 10.
    settings.rect = {item.x, -item.Max().y, item.width, item.height};
    state->generator.Populate(text, settings);

    const Color32 color = Color32::From(settings.color);
    ImDrawList& list = *ImGui::GetWindowDrawList();
    // The pointer serves as a mark for text: `AddBatch` only tests whether it is null.
    list.PushTextureID(state->font.get());
    // Four vertices make a glyph, of which 0 and 2 are opposite corners. `PrimReserve` must
    // announce exactly the 6 indices and 4 vertices that `PrimRectUV` writes.
    for (auto quad = state->generator.Vertices(); !quad.empty(); quad = quad.subspan(4)) {
        list.PrimReserve(6, 4);
        list.PrimRectUV({quad[0].position.x, -quad[0].position.y}, {quad[2].position.x, -quad[2].position.y},
                        ToGui(quad[0].uv0), ToGui(quad[2].uv0), IM_COL32(color.r, color.g, color.b, color.a));
    }
    list.PopTextureID();
}

// Writes out one point for each index, so a quad's 4 vertices become 6 points, with indices that
// count from 0 within the batch. The clip rectangle changes from two corners below the top to a
// corner and size above the bottom: on a screen 600 high, (10, 20, 110, 70) becomes x 10, y 530,
// width 100, height 50.
void AddBatch(DrawList& list, const ImDrawList& source, const ImDrawCmd& command) {
    const ImVec4& clip = command.ClipRect;
    list.batches.push_back({.texture = command.TextureId ? state->font->GetTexture() : nullptr,
                            .firstPoint = list.points.size(),
                            .pointCount = command.ElemCount,
                            .firstIndex = list.indices.size(),
                            .indexCount = command.ElemCount,
                            .clip = Rect{clip.x, Screen::Size().y - clip.w, clip.z - clip.x, clip.w - clip.y}});
    for (unsigned element = 0; element < command.ElemCount; ++element) {
        const ImDrawVert& vertex =
            source.VtxBuffer.Data[command.VtxOffset + source.IdxBuffer.Data[command.IdxOffset + element]];
        list.points.push_back({Flipped(FromGui(vertex.pos)), std::bit_cast<Color32>(vertex.col), FromGui(vertex.uv)});
        list.indices.push_back(static_cast<int32_t>(element));
    }
}

}  // namespace

void Start() {
    if (state) return;
    state = new State;
    Input::Received().Add(Core::Bind(state, &State::Receive));
    FrameLoop::Append<Phase::Layout, State>(Core::Bind(state, &State::RunPasses));
}

// The position is imposed in every pass, so a window moves only if the caller passes the returned
// rectangle back in.
Rect Window(int32_t id, Rect rect, const Core::Action& content) {
    static_cast<void>(Current());
    state->covered.push_back(rect);
    ImGui::SetNextWindowPos(ToGui(rect.Min()));
    ImGui::SetNextWindowSize(ToGui(rect.Size()));
    ImGui::Begin(std::to_string(id).c_str(), nullptr, BareWindow);
    const Vector2 corner = rect.Min() + Fill(content, ImGui::End).draggedBy;
    return {corner.x, corner.y, rect.width, rect.height};
}

// The button spans the whole window. Dear ImGui lets the first item under the pointer have it,
// which is why earlier controls still work and why this one must come last.
void DragWindow() {
    const std::string name = BeginControl();
    ImGui::SetCursorPos({0, 0});
    ImGui::InvisibleButton(name.c_str(), ImGui::GetWindowSize());
    const Vector2 pointer = FromGui(ImGui::GetMousePos()) - FromGui(ImGui::GetWindowPos());
    if (ImGui::IsItemActivated()) state->grip = pointer;
    // With the grip at (5, 5) and the pointer now at (15, 5) in the window, it is dragged by (10,
    // 0). Once the window has followed, the pointer is at the grip again and the difference is 0.
    if (ImGui::IsItemActive()) Current().draggedBy = pointer - state->grip;
}

void Row(const Core::Action& content) {
    // A row inside a row counts from 0, so it begins on a new line; afterwards the outer count
    // goes on where it was.
    const std::optional<int> outer = std::exchange(Current().itemsInRow, 0);
    const Core::ScopeExit leave([&] { state->container->itemsInRow = outer; });
    content();
}

Vector2 ScrollView(Vector2 scrollPosition, Vector2 size, const Core::Action& content) {
    const std::string name = BeginControl();
    // The id is taken before `BeginChild`, while the outer window is current. The reference stays
    // valid if the content adds entries, since a `std::map` does not move its elements.
    Vector2& kept = state->scrollPositions[ImGui::GetID(name.c_str())];
    ImGui::BeginChild(name.c_str(), ToGui(size));
    // An unchanged position means that the caller wants nothing, so the user's scrolling is taken
    // over: 120 given out, 150 reached by the wheel, 120 passed in, 150 returned. Any other value
    // is a request to jump, which Dear ImGui applies when the view next begins.
    if (scrollPosition == kept) {
        kept = {ImGui::GetScrollX(), ImGui::GetScrollY()};
    } else {
        kept = glm::clamp(scrollPosition, 0.0F, FarthestScroll);
        ImGui::SetScrollX(kept.x);
        ImGui::SetScrollY(kept.y);
    }
    Fill(content, ImGui::EndChild);
    CoverLastItem();
    return kept;
}

// Only drawn, not an item: it takes no pointer, no room in the layout and does not scroll. Call it
// before the controls that should appear on top of it.
void Box(Rect rect) {
    static_cast<void>(Current());
    const Vector2 origin = FromGui(ImGui::GetWindowPos());
    ImGui::GetWindowDrawList()->AddRectFilled(ToGui(origin + rect.Min()), ToGui(origin + rect.Max()),
                                              ImGui::GetColorU32(ImGuiCol_ChildBg));
}

bool Button(std::string_view label, Vector2 size, int32_t fontSize) {
    // The label is no part of the id, so it may change during a press without losing the click.
    const bool clicked = ImGui::Button(BeginControl().c_str(), ToGui(size));
    CoverLastItem();
    TextSettings settings = SettingsFor(fontSize, size.x);
    settings.alignment = TextAnchor::MiddleCenter;
    settings.wrap = false;
    WriteOnLastItem(label, settings);
    return clicked;
}

bool Button(std::string_view label, Rect rect, int32_t fontSize) {
    static_cast<void>(Current());
    ImGui::SetCursorPos(ToGui(rect.Min()));
    return Button(label, rect.Size(), fontSize);
}

void Label(std::string_view text, int32_t fontSize, Color color) {
    // A label takes no number, so adding or dropping one leaves the names of later controls alone.
    BeginItem();
    TextSettings settings = SettingsFor(fontSize, std::max(ImGui::GetContentRegionAvail().x, 1.0F));
    settings.color = color;
    const Vector2 needed = glm::ceil(TextGenerator::Measure(text, settings));
    // In a row it takes just the measured width, to leave room for the next item; otherwise the
    // whole line.
    ImGui::Dummy({Current().itemsInRow ? needed.x : settings.rect.width, needed.y});
    WriteOnLastItem(text, settings);
}

float HorizontalSlider(float value, float min, float max, float width) {
    const std::string name = BeginControl();
    ImGui::SetNextItemWidth(width);
    // The empty format keeps Dear ImGui from writing the number in its own font, and the flags
    // keep the value from being rounded to that format or typed in.
    ImGui::SliderFloat(name.c_str(), &value, min, max, "", ImGuiSliderFlags_NoInput | ImGuiSliderFlags_NoRoundToFormat);
    CoverLastItem();
    return value;
}

void Draw(DrawList& list) {
    // There is no context to ask before `Start`, and no data before the first pass has been
    // rendered.
    const ImDrawData* data = state ? ImGui::GetDrawData() : nullptr;
    if (!data) return;
    for (const ImDrawList* source : std::span(data->CmdLists, static_cast<size_t>(data->CmdListsCount))) {
        for (const ImDrawCmd& command : source->CmdBuffer) {
            if (command.ElemCount > 0) AddBatch(list, *source, command);
        }
    }
}

// False for any point until `Start` has been called.
bool Covers(Vector2 screenPoint) {
    return state &&
           std::ranges::any_of(state->covered, [&](const Rect& rect) { return rect.Contains(Flipped(screenPoint)); });
}

}  // namespace Host::DebugGui
