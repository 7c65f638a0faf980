#pragma once

#include <optional>
#include <string>

#include "core/Event.h"
#include "host/ui/Selectable.h"
#include "host/ui/Text.h"

namespace Host {

/// The state of the keyboard that a field asked for: still up, or how it went.
enum class KeyboardStatus : int32_t { Visible, Done, Canceled, LostFocus };
VELKO_ENUM(KeyboardStatus, Visible, Done, Canceled, LostFocus)

/// One line of text that the player edits. Return ends the editing, and Escape also brings the old text back.
/// Positions and lengths count UTF-16 units.
class InputField : public Selectable, public ISelectHandler {
    VELKO_CLASS(InputField);

public:
    [[nodiscard]] std::string GetText() const { return m_text; }

    /// Drops control characters, and what is beyond `characterLimit`.
    void SetText(std::string_view text);

    /// Whether it accepts input.
    [[nodiscard]] bool IsFocused() const { return m_keyboard == KeyboardStatus::Visible; }
    void Activate();
    void Deactivate() { EndEditing(KeyboardStatus::LostFocus); }

    /// None until it has first been activated.
    [[nodiscard]] std::optional<KeyboardStatus> Keyboard() const { return m_keyboard; }

    /// Typing replaces what lies between these two. Setting the caret brings the anchor along.
    [[nodiscard]] int32_t CaretPosition() const { return static_cast<int32_t>(m_caret); }
    [[nodiscard]] int32_t SelectionAnchorPosition() const { return static_cast<int32_t>(m_anchor); }
    void SetCaretPosition(int32_t position);
    void SetSelectionAnchorPosition(int32_t position);

    void OnPointerClick(const PointerEvent& /*event*/) override { Activate(); }
    void OnSelect() override { Activate(); }
    void OnDeselect() override { Deactivate(); }
    void OnKey(Key key) override;
    void OnText(std::string_view text) override;

    Ref<Text> textComponent;     ///< Shows the text, or as much around the caret as fits. Aligned to the left.
    Ref<Graphic> placeholder;    ///< Seen while the text is empty.
    int32_t characterLimit = 0;  ///< 0 for none.
    Core::Event<const std::string&> onValueChanged;
    Core::Event<const std::string&> onEndEdit;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Replace(size_t begin, size_t end, std::string_view with);
    void Store(std::string text);
    void EndEditing(KeyboardStatus status);
    void Show();

    std::string m_text;
    std::string m_textBeforeEditing;
    std::optional<KeyboardStatus> m_keyboard;
    size_t m_caret = 0;
    size_t m_anchor = 0;
    Ref<Graphic> m_caretGraphic;  ///< There only while it is focused.
};

}  // namespace Host
