/*
 * Makes the replacements in a text before it is shown, and builds its mesh at the largest allowed
 * font size that shows every character. While `bestFitWrapFirst` is off, the base class builds the
 * mesh and the line count is left as it was.
 */
#include "Framework/Runtime/Logic/UI/FittingText.h"

#include "core/text/Text.h"

namespace Framework::Logic::UI {

VELKO_DESCRIBE(FittingText, Host::Text) { VELKO_FIELDS(m_autoLine, m_autoSpace, bestFitWrapFirst); }

void FittingText::SetSourceText(std::string text) {
    if (m_autoLine) text = Core::Replace(text, "\\n", "\n");
    if (m_autoSpace) text = Core::Replace(text, " ", "\u00A0");
    Text::SetText(std::move(text));
}

void FittingText::OnPopulateMesh(Host::VertexSet& mesh) {
    if (!Style().font) return;
    if (!bestFitWrapFirst) return Text::OnPopulateMesh(mesh);

    Host::TextSettings settings = GetGenerationSettings();
    if (std::exchange(settings.bestFit, false)) {
        const auto length = static_cast<int32_t>(Core::Utf16Length(GetText()));
        // If no size shows every character, the generator still holds the last one tried, which is
        // the smallest.
        for (settings.fontSize = settings.bestFitMaxSize; settings.fontSize >= settings.bestFitMinSize;
             --settings.fontSize) {
            if (Generate(settings).VisibleCharacterCount() == length) break;
        }
    } else {
        Generate(settings);
    }
    AddGeneratedQuads(mesh);
    m_visibleLines = static_cast<int32_t>(Generator().Lines().size());
}

}  // namespace Framework::Logic::UI
