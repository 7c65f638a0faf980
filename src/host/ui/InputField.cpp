/*
 * Edits one line of text held as UTF-8, while caret and anchor index its UTF-16 form. Typing and
 * deleting go through `Replace`, which sets the caret and passes the new text to `Store`; that
 * shows it and then raises the change event. `Show` is where positions are brought back into
 * range, so whatever changes the text or a position must end there. Being focused means that
 * `m_keyboard` is `Visible`, which `Activate` sets and `EndEditing` replaces.
 */
#include "host/ui/InputField.h"

#include <algorithm>
#include <cmath>

#include "core/text/Text.h"

namespace Host {
namespace {

constexpr float CaretWidth = 3;
constexpr float SelectionAlpha = 0.3F;

bool SplitsPair(std::u16string_view text, size_t position) {
    // True when the unit here is the second half of a surrogate pair, so that a cut at this
    // position would tear a character apart.
    return position < text.size() && text[position] >= 0xDC00 && text[position] <= 0xDFFF;
}

/// The nearest position at or before this one where a character begins or the text ends.
size_t Boundary(std::u16string_view text, size_t position) {
    return std::min(position, text.size()) - (SplitsPair(text, position) ? 1 : 0);
}

// In a text of one plain letter and one pair, three units in all, stepping back from 3 skips 2 and
// gives 1; `After` goes from 1 straight to 3.
size_t Before(std::u16string_view text, size_t position) { return position == 0 ? 0 : Boundary(text, position - 1); }

size_t After(std::u16string_view text, size_t position) {
    return std::min(position + (SplitsPair(text, position + 1) ? 2 : 1), text.size());
}

/// What a field takes of a text when it already holds `held` units.
std::u16string Accepted(std::string_view text, int32_t limit, size_t held) {
    std::u16string units = Core::ToUtf16(text);
    std::erase_if(units, [](char16_t unit) { return unit < ' ' || unit == 0x7F; });
    // The room is the limit less what is held: 10 and 8 leave 2. Taking the larger of the two
    // first keeps the unsigned difference from wrapping when the text is already too long.
    // `Boundary` then drops a pair of which only half would fit.
    if (limit > 0) units.resize(Boundary(units, std::max(static_cast<size_t>(limit), held) - held));
    return units;
}

}  // namespace

VELKO_DESCRIBE(InputField, Selectable) {
    type.Field("text", &InputField::m_text);
    VELKO_FIELDS(textComponent, placeholder, characterLimit);
}

void InputField::SetText(std::string_view text) { Store(Core::ToUtf8(Accepted(text, characterLimit, 0))); }

void InputField::Activate() {
    if (IsFocused() || !IsInteractable()) return;
    // Set before `Interaction::Select`, since `OnSelect` calls `Activate` too and must find the
    // field focused and return.
    m_keyboard = KeyboardStatus::Visible;
    m_textBeforeEditing = m_text;
    m_caret = m_anchor = Core::Utf16Length(m_text);
    if (textComponent) {
        m_caretGraphic = SceneObject::Create("Caret", textComponent->Owner())->AddComponent<Graphic>();
        // Otherwise the caret would be hit by pointers in place of what lies beneath it.
        m_caretGraphic->raycastTarget = false;
    }
    Show();
    Interaction::Select(Owner());
}

void InputField::EndEditing(KeyboardStatus status) {
    if (!IsFocused()) return;
    // Changed first, so that a nested call, such as a handler that disables the field, returns at
    // once and the end is reported once.
    m_keyboard = status;
    if (m_caretGraphic) {
        m_caretGraphic->SetEnabled(false);
        // The member is emptied here, so the `Show` below does not place a caret that is going
        // away.
        Destroy(std::exchange(m_caretGraphic, {})->Owner());
    }
    Show();
    // Restoring may raise `onValueChanged`, which thus comes before `onEndEdit`.
    if (status == KeyboardStatus::Canceled) Store(m_textBeforeEditing);
    onEndEdit(GetText());
}

void InputField::SetCaretPosition(int32_t position) {
    // A negative position becomes 0; one beyond the end is pulled back by `Show`.
    m_caret = m_anchor = static_cast<size_t>(std::max(position, 0));
    Show();
}

void InputField::SetSelectionAnchorPosition(int32_t position) {
    m_anchor = static_cast<size_t>(std::max(position, 0));
    Show();
}

void InputField::OnKey(Key key) {
    if (!IsFocused() || !IsInteractable()) return;
    const std::u16string units = Core::ToUtf16(m_text);
    const size_t begin = std::min(m_caret, m_anchor);
    const size_t end = std::max(m_caret, m_anchor);
    // Without a selection these reach one character to either side; with one they are its edges.
    // So Backspace and Delete both remove just the selection, and the arrows collapse it to its
    // near edge. In "abcd" with the caret at 3, Backspace removes 2 to 3 and leaves "abd".
    const size_t left = begin == end ? Before(units, begin) : begin;
    const size_t right = begin == end ? After(units, end) : end;
    switch (key) {
        case Key::Backspace: return Replace(left, end, {});
        case Key::Delete: return Replace(begin, right, {});
        case Key::Return: return EndEditing(KeyboardStatus::Done);
        case Key::Escape: return EndEditing(KeyboardStatus::Canceled);
        case Key::LeftArrow: return SetCaretPosition(static_cast<int32_t>(left));
        case Key::RightArrow: return SetCaretPosition(static_cast<int32_t>(right));
        case Key::UpArrow:
        case Key::Home: return SetCaretPosition(0);
        case Key::DownArrow:
        case Key::End: return SetCaretPosition(static_cast<int32_t>(units.size()));
    }
}

void InputField::OnText(std::string_view text) {
    if (IsFocused() && IsInteractable()) Replace(std::min(m_caret, m_anchor), std::max(m_caret, m_anchor), text);
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    Show();
}

void InputField::OnDisable() {
    Deactivate();
    Selectable::OnDisable();
}

void InputField::Replace(size_t begin, size_t end, std::string_view with) {
    std::u16string units = Core::ToUtf16(m_text).erase(begin, end - begin);
    // Counted after the erasure, so what is replaced makes room: with a limit of 5, choosing three
    // units of "hello" allows three new ones.
    const std::u16string inserted = Accepted(with, characterLimit, units.size());
    m_caret = m_anchor = begin + inserted.size();
    Store(Core::ToUtf8(units.insert(begin, inserted)));
}

void InputField::Store(std::string text) {
    const bool changed = std::exchange(m_text, text) != text;
    // Shown before the event, so that listeners find caret and anchor within the new text.
    Show();
    if (changed) onValueChanged(text);
}

void InputField::Show() {
    const std::u16string units = Core::ToUtf16(m_text);
    m_caret = Boundary(units, m_caret);
    m_anchor = Boundary(units, m_anchor);
    if (placeholder) placeholder->SetEnabled(units.empty());
    if (!textComponent) return;

    TextSettings settings = textComponent->GetGenerationSettings();
    settings.wrap = false;
    const auto slice = [&](size_t begin, size_t end) { return Core::ToUtf8(units.substr(begin, end - begin)); };
    const auto widthOf = [&](size_t begin, size_t end) {
        // Blanks at the end of a line have no width, unlike those that do not break.
        return TextGenerator::Measure(Core::Replace(slice(begin, end), " ", "\u00A0"), settings).x;
    };
    // Grows the visible part leftwards from the caret first, then to the right with what room is
    // left. If five equal characters fit out of ten, a caret at 7 shows 2 to 7 and a caret at 2
    // shows 0 to 5. Unfocused, the text shows from its start.
    const size_t focus = IsFocused() ? m_caret : 0;
    size_t first = focus;
    while (first > 0 && widthOf(Before(units, first), focus) <= settings.rect.width) first = Before(units, first);
    size_t last = focus;
    while (last < units.size() && widthOf(first, After(units, last)) <= settings.rect.width) last = After(units, last);
    textComponent->SetText(slice(first, last));
    if (!m_caretGraphic) return;

    const float caret = widthOf(first, m_caret);
    // Clamped, so that a selection reaching out of view is marked only as far as the text is
    // visible.
    const float anchor = widthOf(first, std::clamp(m_anchor, first, last));
    // The integer division by 3 gives the alignment's row: rows 0, 1 and 2 become levels 1, 0.5
    // and 0.
    const float level = 1 - static_cast<float>(static_cast<int32_t>(settings.alignment) / 3) / 2;
    RectLayout& rect = *m_caretGraphic->GetRectLayout();
    rect.SetAnchorMin({0, level});
    rect.SetAnchorMax({0, level});
    rect.SetPivot({0, level});
    rect.SetAnchoredPosition({std::min(caret, anchor), 0});
    // One graphic serves as caret and as selection. Caret at 40 and anchor at 10 give a faint bar
    // from 10, 33 wide; when they are equal it is 3 wide and as opaque as the text.
    rect.SetSizeDelta(
        {std::abs(caret - anchor) + CaretWidth, static_cast<float>(settings.fontSize) * Font::LineHeight});
    m_caretGraphic->SetColor(settings.color * Color{1, 1, 1, caret == anchor ? 1 : SelectionAlpha});
}

}  // namespace Host
