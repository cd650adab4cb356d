#pragma once

#include <string>
#include <string_view>

namespace Engine {

/// Which characters an input field accepts. A Password accepts all, a Pin digits, and both show dots.
enum class InputContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric, Password, Pin };

/// The text, caret and selection of an input field. Positions count UTF-16 units and never split a surrogate pair.
class TextEditor {
public:
    struct Rules {
        InputContentType ContentType = InputContentType::Standard;
        int CharacterLimit = 0;  // UTF-16 units; 0 for none
    };

    std::string Text() const;
    int Length() const { return static_cast<int>(m_Units.size()); }
    /// Takes the text as it is and puts the caret behind it.
    void SetText(std::string_view text);

    int Caret() const { return m_Caret; }
    int SelectionStart() const;
    int SelectionEnd() const;
    bool HasSelection() const { return m_Caret != m_Anchor; }
    std::string SelectedText() const;
    void SelectAll();

    /// With `select`, the selection's other end stays where it is.
    void MoveCaretTo(int position, bool select);
    /// One character forwards (1) or backwards (-1).
    void StepCaret(int direction, bool select);

    /// Replaces the selection by those of the characters that the rules accept.
    void Insert(std::string_view text, const Rules& rules);
    /// Erases the selection or, without one, the character behind (1) or in front of (-1) the caret.
    void Erase(int direction);

private:
    bool Accepts(char32_t character, const Rules& rules) const;
    void EraseSelection();
    int Neighbour(int direction) const;

    std::u16string m_Units;
    int m_Caret = 0;
    int m_Anchor = 0;
};

}  // namespace Engine
