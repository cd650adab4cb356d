/*
 * Edits text held as UTF-16 units, with a selection that runs between a caret and an anchor and is
 * empty when the two are equal. Typing goes through Insert, which tests one character at a time
 * against the rules and the text so far, drops the selection and then adds the character. Erase
 * reuses the same removal by first stretching an empty selection over the neighbouring character.
 * Caret moves finish in MoveCaretTo, which keeps positions inside the text and off the middle of a
 * surrogate pair.
 */
#include "engine/ui/controls/TextEditor.h"

#include <algorithm>

#include "engine/core/text/Utf16.h"

namespace Engine {

std::string TextEditor::Text() const {
    return Utf16::ToUtf8(m_Units);
}

void TextEditor::SetText(std::string_view text) {
    m_Units = Utf16::FromUtf8(text);
    MoveCaretTo(Length(), false);
}

int TextEditor::SelectionStart() const {
    return std::min(m_Caret, m_Anchor);
}

int TextEditor::SelectionEnd() const {
    return std::max(m_Caret, m_Anchor);
}

std::string TextEditor::SelectedText() const {
    return Utf16::ToUtf8(m_Units.substr(SelectionStart(), SelectionEnd() - SelectionStart()));
}

void TextEditor::SelectAll() {
    m_Anchor = 0;
    m_Caret = Length();
}

void TextEditor::MoveCaretTo(int position, bool select) {
    m_Caret = std::clamp(position, 0, Length());
    // A position inside a pair moves on to its end: with one letter and then a pair, position 2
    // becomes 3.
    if (m_Caret < Length() && Utf16::IsLowSurrogate(m_Units[m_Caret])) {
        ++m_Caret;
    }
    if (!select) {
        m_Anchor = m_Caret;
    }
}

void TextEditor::StepCaret(int direction, bool select) {
    // A plain step with a selection goes to its edge on that side and does not move one character
    // further.
    if (HasSelection() && !select) {
        MoveCaretTo(direction < 0 ? SelectionStart() : SelectionEnd(), false);
        return;
    }
    MoveCaretTo(Neighbour(direction), select);
}

void TextEditor::Insert(std::string_view text, const Rules& rules) {
    for (const char32_t character : Utf16::ToCodePoints(text)) {
        if (!Accepts(character, rules)) {
            continue;
        }
        // Done after the check, so text without an acceptable character leaves the selection
        // alone, and before the limit is tested, so the replaced units make room. In later rounds
        // the selection is already empty.
        EraseSelection();
        const std::u16string units = Utf16::FromUtf8(Utf16::FromCodePoints({&character, 1}));
        const int count = static_cast<int>(units.size());
        if (rules.CharacterLimit > 0 && Length() + count > rules.CharacterLimit) {
            // Stops at the first character that does not fit, even if a shorter one follows: a
            // pair needs two units and is not split to fill one.
            return;
        }
        m_Units.insert(m_Caret, units);
        MoveCaretTo(m_Caret + count, false);
    }
}

void TextEditor::Erase(int direction) {
    if (!HasSelection()) {
        // The anchor stays behind, which selects the one character to erase. At the end of the
        // text the caret does not move and nothing is erased.
        m_Caret = Neighbour(direction);
    }
    EraseSelection();
}

bool TextEditor::Accepts(char32_t character, const Rules& rules) const {
    // The selection is left out on both sides, because the new character would replace it. A
    // second decimal point is thus fine if the first is selected.
    const std::u16string_view before = std::u16string_view(m_Units).substr(0, SelectionStart());
    const std::u16string_view after = std::u16string_view(m_Units).substr(SelectionEnd());
    const bool isDigit = character >= '0' && character <= '9';
    const bool isSign = character == '-' && before.empty();
    const bool isFirstPoint = character == '.' && before.find(u'.') == before.npos && after.find(u'.') == after.npos;
    switch (rules.ContentType) {
        case InputContentType::IntegerNumber:
            // Nothing may go in front of a minus sign: with "-5" and the caret at 0, a 3 would
            // make "3-5".
            return (isDigit || isSign) && !after.starts_with(u'-');
        case InputContentType::DecimalNumber:
            return (isDigit || isSign || isFirstPoint) && !after.starts_with(u'-');
        case InputContentType::Alphanumeric:
            return isDigit || (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z');
        case InputContentType::Pin:
            return isDigit;
        default:
            return character >= ' ' && character != 0x7F;
    }
}

void TextEditor::EraseSelection() {
    const int start = SelectionStart();
    m_Units.erase(start, SelectionEnd() - start);
    MoveCaretTo(start, false);
}

int TextEditor::Neighbour(int direction) const {
    const int position = std::clamp(m_Caret + direction, 0, Length());
    // Expects a direction of 1 or -1. With a pair at 1 and 2, going forwards from 1 gives 2 and
    // then 3, and going backwards from 3 gives 2 and then 1.
    const bool splitsPair = position < Length() && Utf16::IsLowSurrogate(m_Units[position]);
    return splitsPair ? position + direction : position;
}

}  // namespace Engine
