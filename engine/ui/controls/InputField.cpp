/*
 * Turns taps, submit events and keystrokes into edits of the text held by the editor, and mirrors
 * that text in the label. An edit runs from ActivateInputField to DeactivateInputField; in
 * between, OnUpdateSelected applies the frame's keystrokes one by one. ShowText refreshes the
 * placeholder and the label and then calls ShowCaret, which reads its positions from the label and
 * so must come after the label has its text.
 */
#include "engine/ui/controls/InputField.h"

#include <algorithm>

#include "engine/core/text/Utf16.h"
#include "engine/core/time/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Desktop.h"
#include "engine/ui/controls/ControlGeometry.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"

namespace Engine {
namespace {

constexpr float c_CaretWidth = 4.0f;
constexpr float c_BlinkSeconds = 1.0f;
constexpr float c_SelectionAlpha = 0.3f;

bool IsShiftHeld() {
    return Input::GetKey(KeyCode::LeftShift) || Input::GetKey(KeyCode::RightShift);
}

bool IsControlHeld() {
    return Input::GetKey(KeyCode::LeftControl) || Input::GetKey(KeyCode::RightControl);
}

const Registered<InputField> c_InputFieldType;

}  // namespace

void InputField::Describe(TypeBuilder<InputField>& type) {
    type.Property("text", &InputField::GetText, &InputField::SetTextWithoutNotify);
    type.Field("label", &InputField::m_Label);
    type.Field("placeholder", &InputField::m_Placeholder);
    type.Property("characterLimit", &InputField::CharacterLimit, &InputField::SetCharacterLimit);
    type.Property("contentType", &InputField::ContentType, &InputField::SetContentType);
    type.Field("onValueChanged", &InputField::OnValueChanged);
    type.Field("onEndEdit", &InputField::OnEndEdit);
    type.Field("onSubmit", &InputField::OnSubmitted);
    type.Method("ActivateInputField", &InputField::ActivateInputField);
}

void InputField::SetText(std::string_view text) {
    if (text != GetText()) {
        SetTextWithoutNotify(text);
        OnValueChanged.Raise(GetText());
    }
}

void InputField::SetTextWithoutNotify(std::string_view text) {
    m_Editor.SetText(text);
    ShowText();
}

void InputField::SetContentType(InputContentType type) {
    m_Rules.ContentType = type;
    ShowText();
}

void InputField::ActivateInputField() {
    // A second activation must not get past here: it would overwrite the text that Escape brings
    // back.
    if (m_IsEditing || !TakesInput()) {
        return;
    }
    Select();
    m_IsEditing = true;
    m_TextBeforeEdit = GetText();
    m_Editor.MoveCaretTo(m_Editor.Length(), false);
    ShowText();
}

void InputField::DeactivateInputField() {
    // The flag is cleared first, so ShowText takes the caret away and a handler that calls this
    // again raises no second OnEndEdit.
    if (std::exchange(m_IsEditing, false)) {
        ShowText();
        OnEndEdit.Raise(GetText());
    }
}

void InputField::OnPointerClick(PointerEventData& event) {
    const bool wasEditing = m_IsEditing;
    ActivateInputField();
    // The tap that begins an edit leaves the caret at the end; later taps place it.
    if (!wasEditing || !m_Label) {
        return;
    }
    if (event.ClickCount > 1) {
        m_Editor.SelectAll();
    } else {
        m_Editor.MoveCaretTo(m_Label->CaretPositionAt(LocalPointIn(*m_Label->GetRectTransform(), event.Position)),
                             IsShiftHeld());
    }
    ShowText();
}

void InputField::OnSubmit(BaseEventData&) {
    ActivateInputField();
}

void InputField::OnDeselect(BaseEventData& event) {
    Selectable::OnDeselect(event);
    DeactivateInputField();
}

void InputField::OnUpdateSelected(BaseEventData& event) {
    if (!m_IsEditing) {
        return;
    }
    event.Used = true;
    for (const Keystroke& keystroke : Input::Keystrokes()) {
        // Comparing the text keeps mere caret moves from raising the event. Escape does raise it
        // when the restored text differs.
        const std::string before = GetText();
        Apply(keystroke);
        ShowText();
        if (GetText() != before) {
            OnValueChanged.Raise(GetText());
        }
        const bool submits = keystroke.Key == KeyCode::Return || keystroke.Key == KeyCode::KeypadEnter;
        if (submits) {
            OnSubmitted.Raise(GetText());
        }
        // A handler may have ended the edit, by disabling the field for instance; the keystrokes
        // left over are then dropped.
        if (submits || keystroke.Key == KeyCode::Escape || !m_IsEditing) {
            DeactivateInputField();
            return;
        }
    }
    if (Input::GetButtonDown("Submit") || Input::GetButtonDown("Cancel")) {
        DeactivateInputField();
    }
    ShowCaret();
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    if (m_Label) {
        // Typed tags must show as plain characters, and the text must stay on one line for
        // ShowCaret to slide it sideways.
        m_Label->SetRichText(false);
        m_Label->SetWordWrap(false);
        m_Label->SetOverflow(TextOverflow::Overflow);
    }
    ShowText();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    DeactivateInputField();
}

void InputField::Apply(const Keystroke& keystroke) {
    switch (keystroke.Key) {
        case KeyCode::None:
            m_Editor.Insert(keystroke.Text, m_Rules);
            break;
        case KeyCode::Backspace:
        case KeyCode::Delete:
            m_Editor.Erase(keystroke.Key == KeyCode::Delete ? 1 : -1);
            break;
        case KeyCode::LeftArrow:
        case KeyCode::RightArrow:
            m_Editor.StepCaret(keystroke.Key == KeyCode::RightArrow ? 1 : -1, IsShiftHeld());
            break;
        case KeyCode::Home:
        case KeyCode::End:
            m_Editor.MoveCaretTo(keystroke.Key == KeyCode::End ? m_Editor.Length() : 0, IsShiftHeld());
            break;
        case KeyCode::Escape:
            m_Editor.SetText(m_TextBeforeEdit);
            break;
        default:
            if (IsControlHeld()) {
                ApplyShortcut(keystroke);
            }
    }
}

void InputField::ApplyShortcut(const Keystroke& keystroke) {
    const bool copies = keystroke.Key == KeyCode::C || keystroke.Key == KeyCode::X;
    if (keystroke.Key == KeyCode::A) {
        m_Editor.SelectAll();
    } else if (keystroke.Key == KeyCode::V) {
        // Pasted text goes through the same rules as typed text.
        m_Editor.Insert(Desktop::ClipboardText(), m_Rules);
    } else if (copies && m_Editor.HasSelection() && !IsSecret()) {
        Desktop::SetClipboardText(m_Editor.SelectedText());
        if (keystroke.Key == KeyCode::X) {
            m_Editor.Erase(1);
        }
    }
}

bool InputField::IsSecret() const {
    return m_Rules.ContentType == InputContentType::Password || m_Rules.ContentType == InputContentType::Pin;
}

void InputField::ShowText() {
    // An edit that ends on an inactive object returns here with its caret still in place; the
    // ShowText of the next OnEnable takes it away.
    if (!GetGameObject()->ActiveInHierarchy()) {
        return;
    }
    if (m_Placeholder) {
        m_Placeholder->SetEnabled(m_Editor.Length() == 0);
    }
    if (m_Label) {
        // One bullet for each unit of the editor's length keeps its caret indexes valid in the
        // masked label.
        m_Label->SetText(IsSecret() ? Utf16::ToUtf8(std::u16string(m_Editor.Length(), u'•')) : GetText());
    }
    m_BlinkStart = Time::Unscaled();
    ShowCaret();
}

void InputField::ShowCaret() {
    if (!m_Label) {
        return;
    }
    if (!m_IsEditing) {
        Slide(0.0f);
        Destroy(m_Caret ? m_Caret->GetGameObject() : nullptr);
        m_Caret = nullptr;
        return;
    }
    if (!m_Caret) {
        m_Caret = GameObject::Create("Caret", m_Label->GetTransform())->AddComponent<Image>();
        m_Caret->SetRaycastTarget(false);
    }

    // The slide changes just enough to keep the caret inside the area, and is capped at the
    // overhang so that erased text leaves no gap at the end. With an area from 0 to 200 and the
    // caret at the end of a text 300 wide, it becomes 300 + 4 - 200 = 104; when the text shrinks
    // to 250, the cap brings it down to 54.
    const Rect area = m_Label->TextArea();
    const float caret = m_Label->CaretRect(m_Editor.Caret()).x;
    const float overhang = m_Label->CaretRect(m_Editor.Length()).x + c_CaretWidth - area.XMax();
    const float slide = Mathf::Clamp(m_Slide, caret + c_CaretWidth - area.XMax(), caret - area.XMin());
    Slide(std::min(slide, std::max(0.0f, overhang)));

    // The caret doubles as the selection's highlight.
    const Rect start = m_Label->CaretRect(m_Editor.SelectionStart());
    // Without a selection both ends coincide and the caret's width remains; a selection from x =
    // 40 to 100 gives a width of 60, centred on 70.
    const float width = std::max(c_CaretWidth, m_Label->CaretRect(m_Editor.SelectionEnd()).x - start.x);
    RectTransform& rect = *m_Caret->GetRectTransform();
    rect.SetSizeDelta({width, start.height});
    rect.SetLocalPosition({start.x + width * 0.5f, start.Center().y, 0.0f});
    // Lit for the first half of each period: 0.3 s after ShowText restarted the blink it shows,
    // after 0.7 s it does not.
    const bool isLit = Mathf::Repeat(Time::Unscaled() - m_BlinkStart, c_BlinkSeconds) < c_BlinkSeconds * 0.5f;
    const float caretAlpha = isLit ? 1.0f : 0.0f;
    m_Caret->SetColor(m_Label->GetColor().WithAlpha(m_Editor.HasSelection() ? c_SelectionAlpha : caretAlpha));
}

void InputField::Slide(float distance) {
    RectTransform& rect = *m_Label->GetRectTransform();
    // Moves the label by the difference to the old slide, so its authored position needs no
    // storing: going from 0 to 104 shifts it 104 to the left, and Slide(0) takes that back.
    rect.SetAnchoredPosition(rect.AnchoredPosition() + Vector2(std::exchange(m_Slide, distance) - distance, 0.0f));
}

}  // namespace Engine
