#pragma once

#include <string>

#include "engine/scene/BoundEvent.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/controls/TextEditor.h"

namespace Engine {

class Image;
class Text;
struct Keystroke;

/// Edits a line of text, which it shows in `label`; `placeholder` shows while it is empty. An edit begins with a tap or
/// a submit event, and ends with Return, with Escape (which brings the old text back), or when the selection leaves.
/// A text that is too wide slides under the caret, so give the label's parent a mask.
class InputField : public Selectable,
                   public IPointerClickHandler,
                   public ISubmitHandler,
                   public IUpdateSelectedHandler {
public:
    static void Describe(TypeBuilder<InputField>& type);

    std::string GetText() const { return m_Editor.Text(); }
    /// Takes the text as it is: the limit and the content type hold for typing.
    void SetText(std::string_view text);
    void SetTextWithoutNotify(std::string_view text);

    /// In UTF-16 units; 0 for none.
    int CharacterLimit() const { return m_Rules.CharacterLimit; }
    void SetCharacterLimit(int limit) { m_Rules.CharacterLimit = limit; }
    InputContentType ContentType() const { return m_Rules.ContentType; }
    void SetContentType(InputContentType type);
    Ref<Text> TextComponent() const { return m_Label; }
    Ref<Graphic> Placeholder() const { return m_Placeholder; }

    bool IsFocused() const { return m_IsEditing; }
    /// Selects the field and begins an edit.
    void ActivateInputField();
    /// Ends the edit, if one is going on.
    void DeactivateInputField();

    void OnPointerClick(PointerEventData& event) override;
    void OnSubmit(BaseEventData& event) override;
    void OnDeselect(BaseEventData& event) override;
    void OnUpdateSelected(BaseEventData& event) override;

    BoundEvent<const std::string&> OnValueChanged;
    BoundEvent<const std::string&> OnEndEdit;
    /// Only for an edit that Return ends, before OnEndEdit.
    BoundEvent<const std::string&> OnSubmitted;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Apply(const Keystroke& keystroke);
    void ApplyShortcut(const Keystroke& keystroke);
    bool IsSecret() const;
    void ShowText();
    void ShowCaret();
    void Slide(float distance);

    TextEditor m_Editor;
    TextEditor::Rules m_Rules;
    Ref<Text> m_Label;
    Ref<Graphic> m_Placeholder;

    bool m_IsEditing = false;
    std::string m_TextBeforeEdit;
    Ref<Image> m_Caret;
    float m_BlinkStart = 0.0f;  // unscaled
    float m_Slide = 0.0f;       // how far the label was moved to the left
};

}  // namespace Engine
