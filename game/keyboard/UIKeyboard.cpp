/*
 * Builds an on-screen keyboard from two template lists, edits the typed text and reports it to
 * listeners. Init sets the length limit and makes the keys; StartQv then wires navigation, starts
 * the scroll views and, if asked, adds the shortcut hints. A pressed key reaches OnButtonPressed,
 * which leads to an edit of `_output`, a case switch or validation. Edits go through UpdateOutput,
 * which refreshes the display, the hints and the letter case before it raises OnOutputChanged.
 * Selecting a key blocks input, and the end of its scroll unblocks it. The 2024 edition keeps its
 * hints as a list of terms.
 */
#include "game/keyboard/UIKeyboard.h"

#include "engine/core/log/Log.h"
#include "engine/core/text/Culture.h"
#include "engine/core/text/Strings.h"
#include "engine/core/text/Utf16.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/canvas/RectTransform.h"
#include "game/keyboard/UIKeyboardLetterDisplay.h"
#include "game/keyboard/UIKeyboardSFX.h"
#include "game/keyboard/UIKeyboardSymbolDisplay.h"
#include "game/navigation/NavigationSetter.h"
#include "game/screens/layers/LayerHooks.h"
#include "game/strings/StringUtils.h"

namespace Quorvel {
namespace {

const Engine::Registered<UIKeyboard> c_UIKeyboardType("Quorvel.UIKeyboard");

// Order arguments for the Erase and Save helpers; the 2024 hints go by their position in LeftTerms
// instead.
constexpr int c_EraseOrder = 3;
constexpr int c_SaveOrder = 4;

/// The text of a list entry; a missing entry counts as empty.
std::string EntryText(const std::shared_ptr<DataAssets::Variables::StringReference>& entry) {
    return entry ? entry->Value().value_or(std::string()) : std::string();
}

void SetShown(const Engine::Ref<Engine::Text>& text, bool shown) {
    if (text) {
        text->GetGameObject()->SetActive(shown);
    }
}

/// The start of the last code point of a UTF-8 text that is not empty.
std::size_t LastCodePointStart(const std::string& text) {
    // On an empty text, size() - 1 would wrap round to a huge index.
    std::size_t start = text.size() - 1;
    // Bytes of the form 10xxxxxx continue a code point. For "aé", bytes 61 C3 A9, the walk steps
    // back from A9 to C3 and returns 1, so erasing from there leaves "a".
    while (start > 0 && (static_cast<unsigned char>(text[start]) & 0xC0U) == 0x80U) {
        --start;
    }
    return start;
}

/// The first key of the list whose value is the text, ignoring case.
std::optional<Key> IconOf(const DataAssets::Collections::KeyList* list, const std::string& text) {
    if (!list) {
        return std::nullopt;
    }
    const std::string lower = Engine::Strings::ToLower(text);
    for (const auto& entry : list->Items()) {
        if (entry && Engine::Strings::ToLower(entry->Value().value) == lower) {
            return entry->Value();
        }
    }
    return std::nullopt;
}

/// The first and last key of a row lead to each other.
void WrapRow(const std::vector<Engine::Selectable*>& row) {
    // An empty row has no front or back, and a lone key would be made to lead to itself.
    if (row.size() < 2) {
        return;
    }
    NavigationSetter::SetLeftNavigation(row.front(), row.back());
    NavigationSetter::SetRightNavigation(row.back(), row.front());
}

// `Key` is here a template parameter that hides the struct of the same name; it stands for a
// display type that offers KeyButton().
template <class Key>
std::vector<Engine::Selectable*> ButtonsOf(const std::vector<Engine::Ref<Key>>& keys) {
    std::vector<Engine::Selectable*> buttons;
    for (const Engine::Ref<Key>& key : keys) {
        if (key) {
            buttons.push_back(key->KeyButton());
        }
    }
    return buttons;
}

}  // namespace

void UIKeyboard::Describe(Engine::TypeBuilder<UIKeyboard>& type) {
    type.Field("autoNavigation", &UIKeyboard::autoNavigation);
    type.Field("LettersTemplate", &UIKeyboard::LettersTemplate);
    type.Field("letterPrefab", &UIKeyboard::letterPrefab);
    type.Field("lettersAssembly", &UIKeyboard::lettersAssembly);
    type.Field("lettersAutoScroll", &UIKeyboard::lettersAutoScroll);
    type.Field("SymbolsTemplate", &UIKeyboard::SymbolsTemplate);
    type.Field("symbolPrefab", &UIKeyboard::symbolPrefab);
    type.Field("symbolsAssembly", &UIKeyboard::symbolsAssembly);
    type.Field("symbolsAutoScroll", &UIKeyboard::symbolsAutoScroll);
    type.Field("keyList", &UIKeyboard::keyList);
    type.Field("OutputPlaceholder", &UIKeyboard::OutputPlaceholder);
    type.Field("OutputText", &UIKeyboard::OutputText);
    type.Field("capsState", &UIKeyboard::capsState);
    type.Field("firstCharCanBeSpace", &UIKeyboard::firstCharCanBeSpace);
    type.Field("trimSpaceAtTheEndOfOutput", &UIKeyboard::trimSpaceAtTheEndOfOutput);
    type.Field("disableEnterIfEmpty", &UIKeyboard::disableEnterIfEmpty);
    type.Field("sendPlaceholderIfEmpty", &UIKeyboard::sendPlaceholderIfEmpty);
    type.Field("Description", &UIKeyboard::Description);
    type.Field("hideDescriptionIfNotEmpty", &UIKeyboard::hideDescriptionIfNotEmpty);
    type.Field("addDeleteShortcut", &UIKeyboard::addDeleteShortcut);
    type.Field("deleteTerm", &UIKeyboard::deleteTerm);
    type.Field("addValidateShortcut", &UIKeyboard::addValidateShortcut);
    type.Field("validateTerm", &UIKeyboard::validateTerm);
    type.Field("addShortcutsOnStart", &UIKeyboard::addShortcutsOnStart);
    type.Method("Init", &UIKeyboard::Init);
    type.Method("StartQv", &UIKeyboard::StartQv);
    type.Method("StopQv", &UIKeyboard::StopQv);
    type.Method("OnScrollEnded", &UIKeyboard::OnScrollEnded);
    type.Method("OnDeselectButton", &UIKeyboard::OnDeselectButton);
    type.Method("ClearOutput", &UIKeyboard::ClearOutput);
}

void UIKeyboard::Init(std::int32_t maxOutputLength) {
    // A negative length means no limit, as OnLetterPressed tests for it.
    _maxOutputLength = maxOutputLength;
    // Needed before InitLetters, which cases each label by this flag.
    _caps = capsState != CapsState::NoCaps;
    // Listeners already attached hear of the emptied text here, before this call has made its
    // keys.
    ClearOutput();
    if (autoNavigation) {
        // Emptied so that SetUpKey lists only the new keys. Clear destroys keys through this same
        // list, so a second Init needs a Clear first, or the old keys drop out of its reach.
        autoNavigation->selectables.clear();
    }
    InitLetters();
    InitSymbols();
}

void UIKeyboard::InitLetters() {
    // A failure here leaves the letter row unmade, but Init still goes on to the symbols.
    if (!LettersTemplate || !letterPrefab) {
        Engine::Log::Error("UIKeyboard.InitLetters() failed - The letters need their list and their key", this);
        return;
    }
    for (const auto& entry : LettersTemplate->Items()) {
        const std::string text = EntryText(entry);
        const Engine::Ref<UIKeyboardLetterDisplay> key = Engine::Instantiate(letterPrefab, lettersAssembly.Get());
        // The key keeps the template's text as its value and shows the cased form only as its
        // label, so UpdateLetters can always start again from the original.
        SetUpKey(*key, text, true, Cased(text));
        m_LetterDisplays.push_back(key);
    }
}

void UIKeyboard::InitSymbols() {
    // The letter prefab is required too, because single characters in this list become letter
    // keys.
    if (!SymbolsTemplate || !letterPrefab || !symbolPrefab) {
        Engine::Log::Error("UIKeyboard.InitSymbols() failed - The symbols need their list and both keys", this);
        return;
    }
    for (const auto& entry : SymbolsTemplate->Items()) {
        const std::string text = EntryText(entry);
        // Counted in UTF-16 units, so that one accented letter is a letter key and not a word.
        if (Engine::Utf16::Length(text) <= 1) {
            const Engine::Ref<UIKeyboardLetterDisplay> key = Engine::Instantiate(letterPrefab, symbolsAssembly.Get());
            SetUpKey(*key, text, false, text);
            // Held as the base type, since this row mixes both kinds of key. UpdateLetters goes
            // through m_LetterDisplays only, so these labels keep the template's case, though a
            // press still appends the cased text.
            m_SymbolDisplays.push_back(key.As<BaseUIKeyboardButton>());
            continue;
        }
        const Engine::Ref<UIKeyboardSymbolDisplay> key = Engine::Instantiate(symbolPrefab, symbolsAssembly.Get());
        const std::optional<Key> icon = IconOf(keyList.Get(), text);
        // A missing icon is logged, yet the key is still made and keeps the prefab's image.
        if (!icon) {
            Engine::Log::Error("UIKeyboard.InitSymbols() - No icon for the key \"" + text + "\"", this);
        } else if (key->Image) {
            key->Image->SetSprite(icon->sprite);
        }
        SetUpKey(*key, text, false, std::string());
        m_SymbolDisplays.push_back(key.As<BaseUIKeyboardButton>());
        if (text == "enter") {
            // Kept so that UpdateOutput can make it interactable or not as the text fills and
            // empties.
            _enterSymbol = key;
        }
    }
}

void UIKeyboard::SetUpKey(BaseUIKeyboardButton& key, const std::string& value, bool topRow, const std::string& label) {
    // An empty label leaves the prefab's own text in place; word keys pass one, as they show an
    // icon.
    if (Engine::Text* text = key.LabelText(); text && !label.empty()) {
        text->SetText(label);
    }
    key.keyboard = this;
    key.topRow = topRow;
    key.SetValue(value);
    key.ActivateButtonSelectedObjects(false);
    if (autoNavigation && key.KeyButton()) {
        autoNavigation->selectables.push_back(key.KeyButton());
    }
}

std::string UIKeyboard::Cased(const std::string& text) const {
    // Typed text follows the current culture's casing, while icon and symbol words are matched
    // through Strings::ToLower.
    return _caps ? Engine::Culture::Current().ToUpper(text) : Engine::Culture::Current().ToLower(text);
}

void UIKeyboard::StartQv() {
    // Links the keys that Init made, so Init has to come first.
    SetupNavigation();
    for (const Engine::Ref<AutoScrollRect>& view : {lettersAutoScroll, symbolsAutoScroll}) {
        if (view) {
            view->StartQv();
        }
    }
    if (addShortcutsOnStart) {
        AddShortcutsHelpers();
    }
}

void UIKeyboard::StopQv() {
    for (const Engine::Ref<AutoScrollRect>& view : {lettersAutoScroll, symbolsAutoScroll}) {
        if (view) {
            view->StopQv();
        }
    }
    // The flag must keep its value between StartQv and StopQv, or hints that were added stay
    // behind.
    if (addShortcutsOnStart) {
        RemoveShortcutsHelpers();
    }
}

void UIKeyboard::UpdateQv() {
    for (const Engine::Ref<AutoScrollRect>& view : {lettersAutoScroll, symbolsAutoScroll}) {
        if (view) {
            view->UpdateQv();
        }
    }
    // The 2024 keyboard deletes whether or not one of its keys is selected.
    const bool deletes = Is2024() ? addDeleteShortcut : m_Selected;
    // Outside 2024 the Square shortcut hangs on a key being selected, and addDeleteShortcut is not
    // consulted.
    if (deletes && LayerHooks::IsPressed(GetEdition(), InputId::Square)) {
        DeleteCharacter();
    }
    if (addValidateShortcut && LayerHooks::IsPressed(GetEdition(), InputId::Options)) {
        ValidateOutput();
    }
}

void UIKeyboard::LateUpdateQv() {
    m_KeySelectedThisFrame = false;
}

void UIKeyboard::SetupNavigation() {
    if (autoNavigation) {
        autoNavigation->SetAutoNavigation();
    }
    // The wrap links go in last; run earlier, the automatic pass could overwrite them.
    WrapRow(ButtonsOf(m_LetterDisplays));
    WrapRow(ButtonsOf(m_SymbolDisplays));
}

void UIKeyboard::OnSelectButton(BaseUIKeyboardButton* button) {
    if (!button) {
        return;
    }
    // The matching release is in OnScrollEnded.
    LayerHooks::CallBlockInput(GetEdition(), true, Is2024() ? std::string() : "OnSelectButton - UIKeyboard");
    m_KeySelectedThisFrame = true;
    m_Selected = true;
    if (UIKeyboardSFX* sounds = UIKeyboardSFX::Instance()) {
        // Compared while m_TopRowSelected still holds the previous row. Storing the new row first
        // would make a change of row sound like a move within one.
        if (m_TopRowSelected != button->topRow) {
            sounds->NavigateRow();
        } else if (dynamic_cast<UIKeyboardSymbolDisplay*>(button) && button->Value() == "enter") {
            sounds->NavigateEnter();
        } else {
            sounds->NavigateKey();
        }
    }
    // Stored before the scroll starts, since OnScrollEnded shows the selected-objects of whichever
    // key is stored here.
    m_SelectedButton = button;
    m_TopRowSelected = button->topRow;
    ScrollToButton(*button);
    OnButtonSelected.Raise();
    SetupNavigation();
}

void UIKeyboard::ScrollToButton(BaseUIKeyboardButton& button) {
    const Engine::Ref<AutoScrollRect>& view = button.topRow ? lettersAutoScroll : symbolsAutoScroll;
    if (!view) {
        return;
    }
    view->AutoScrollTo(Engine::RectTransform::Of(&button), AutoScrollRect::Align::Auto, false, true);
}

void UIKeyboard::OnDeselectButton() {
    m_Selected = false;
}

void UIKeyboard::OnScrollEnded() {
    LayerHooks::CallBlockInput(GetEdition(), false, Is2024() ? std::string() : "OnScrollEnded - UIKeyboard");
    if (m_SelectedButton) {
        m_SelectedButton->ActivateButtonSelectedObjects(true);
    }
    SetupNavigation();
}

void UIKeyboard::OnButtonPressed(BaseUIKeyboardButton* button) {
    if (!button) {
        return;
    }
    // Single characters from the symbols list are letter displays too, so they type their value
    // and never reach the symbol words.
    if (dynamic_cast<UIKeyboardLetterDisplay*>(button)) {
        OnLetterPressed(button->Value());
    } else if (dynamic_cast<UIKeyboardSymbolDisplay*>(button)) {
        OnSymbolPressed(button->Value());
    }
}

void UIKeyboard::OnLetterPressed(const std::string& text) {
    // Comes before the length check, so a press on a full text is still heard.
    if (UIKeyboardSFX* sounds = UIKeyboardSFX::Instance()) {
        sounds->ValidateKey();
    }
    // The length is in UTF-16 units: with a limit of 8, a press at length 7 is taken and one at
    // length 8 is dropped.
    if (_maxOutputLength >= 0 && Engine::Utf16::Length(_output) >= _maxOutputLength) {
        return;
    }
    _output += Cased(text);
    // Stays set when the letter is deleted again, which lets ValidateOutput tell an untouched text
    // from an emptied one.
    _letterHasBeenPressed = true;
    UpdateOutput(_output, true);
}

void UIKeyboard::OnSymbolPressed(const std::string& value) {
    const std::string symbol = Engine::Strings::ToLower(value);
    UIKeyboardSFX* sounds = UIKeyboardSFX::Instance();
    if (symbol == "backspace") {
        DeleteCharacter();
    } else if (symbol == "space") {
        // A leading space that is not allowed changes nothing, but still sounds like a key press.
        if (firstCharCanBeSpace || !_output.empty()) {
            // Takes the letter path, so the length limit holds for spaces as well.
            OnLetterPressed(" ");
        } else if (sounds) {
            sounds->ValidateKey();
        }
    } else if (symbol == "enter") {
        ValidateOutput();
    } else if (symbol == "shift") {
        const bool wasOn = _caps;
        // Under FirstCaps, AllCaps and NoCaps the switch lasts only until the next text change,
        // when UpdateCaps restores the state's own case: with NoCaps, shift followed by the keys a
        // and b gives "Ab". A state UpdateCaps does not list keeps the switch.
        _caps = !_caps;
        if (sounds) {
            wasOn ? sounds->ToLowerCase() : sounds->ToUpperCase();
        }
        UpdateLetters();
    } else {
        Engine::Log::Error("Symbol not recognized", this);
    }
}

void UIKeyboard::DeleteCharacter() {
    if (UIKeyboardSFX* sounds = UIKeyboardSFX::Instance()) {
        sounds->DeleteCharacter();
    }
    // LastCodePointStart needs a text that is not empty, so the method stops here; the sound has
    // already played.
    if (_output.empty()) {
        return;
    }
    // The whole last character, so that a name given from outside never keeps half of one.
    _output.erase(LastCodePointStart(_output));
    UpdateOutput(_output, true);
}

void UIKeyboard::UpdateOutput(const std::string& text, bool updateHints) {
    const bool empty = text.empty();
    SetShown(OutputPlaceholder, empty);
    SetShown(OutputText, !empty);
    if (OutputText) {
        OutputText->SetText(text);
    }
    if (hideDescriptionIfNotEmpty && Description) {
        Description->SetActive(empty);
    }
    if (disableEnterIfEmpty && _enterSymbol && _enterSymbol->KeyButton()) {
        _enterSymbol->KeyButton()->SetInteractable(!empty);
    }
    // ClearOutput passes false, so resetting the text neither adds nor removes a hint.
    if (updateHints) {
        UpdateHints(empty);
    }
    // Done before the early return, so the letter case follows the text even when nobody listens
    // for changes.
    UpdateCaps();
    if (OnOutputChanged.IsEmpty()) {
        return;
    }
    if (empty && sendPlaceholderIfEmpty) {
        OnOutputChanged.Raise(Placeholder());
    } else {
        // The 2024 keyboard always reports the text without its trailing spaces.
        OnOutputChanged.Raise(trimSpaceAtTheEndOfOutput || Is2024() ? OutputWithoutTrailingSpace() : _output);
    }
}

std::string UIKeyboard::OutputWithoutTrailingSpace() const {
    // Trims a copy. Trimming `_output` itself during typing would eat each space as it is pressed,
    // and "a b" could not be typed.
    std::string trimmed = _output;
    StringUtils::TrimEnd(&trimmed);
    return trimmed;
}

void UIKeyboard::UpdateHints(bool empty) {
    const Engine::Ref<UIManager> manager = UIManager::Instance(GetEdition());
    if (!manager) {
        return;
    }
    // Only a keyboard that refuses an empty text has a validate hint that comes and goes with
    // typing; otherwise AddShortcutsHelpers and RemoveShortcutsHelpers alone handle it.
    const bool validateHint = disableEnterIfEmpty && addValidateShortcut;
    if (Is2024()) {
        if (!validateHint) {
            return;
        }
        // This runs on each edit, so the list is checked first: the second letter typed must not
        // add the hint again.
        if (empty && IsListed(validateTerm)) {
            RemoveTermHint(validateTerm);
        } else if (!empty && !IsListed(validateTerm)) {
            AddTermHint(validateTerm, "Options_White");
        }
        return;
    }
    if (empty) {
        manager->RemoveLeftHelper(HelperId::Erase);
        if (validateHint) {
            manager->RemoveLeftHelper(HelperId::Save);
        }
        return;
    }
    manager->AddLeftHelper(HelperId::Erase, ControllerIcon::Square, c_EraseOrder, false);
    if (validateHint) {
        manager->AddLeftHelper(HelperId::Save, ControllerIcon::Options, c_SaveOrder, false);
    }
}

void UIKeyboard::UpdateCaps() {
    bool wanted = _caps;
    switch (capsState) {
        case CapsState::FirstCaps:
            // Capitals for the first character, and again once everything has been deleted.
            wanted = _output.empty();
            break;
        case CapsState::AllCaps:
            wanted = true;
            break;
        case CapsState::NoCaps:
            wanted = false;
            break;
    }
    // Labels are rewritten only when the case flips, as this runs after each edit.
    if (wanted != _caps) {
        _caps = wanted;
        UpdateLetters();
    }
}

void UIKeyboard::UpdateLetters() {
    for (const Engine::Ref<UIKeyboardLetterDisplay>& key : m_LetterDisplays) {
        if (key && key->LabelText()) {
            key->LabelText()->SetText(Cased(key->Value()));
        }
    }
}

void UIKeyboard::ValidateOutput() {
    if (_output.empty()) {
        // The Options shortcut calls this method directly, so a disabled enter key alone would not
        // keep an empty text from being validated.
        if (disableEnterIfEmpty) {
            return;
        }
        // Reports the placeholder only if no letter was ever typed. OnEnterPressed is still raised
        // below, with the empty text.
        if (sendPlaceholderIfEmpty && !_letterHasBeenPressed) {
            OnOutputChanged.Raise(Placeholder());
        }
    }
    // Changes `_output` itself, unlike OutputWithoutTrailingSpace, so "ab " reaches OnEnterPressed
    // as "ab".
    StringUtils::TrimEnd(&_output);
    if (UIKeyboardSFX* sounds = UIKeyboardSFX::Instance()) {
        sounds->ValidateKey();
    }
    OnEnterPressed.Raise(_output);
}

void UIKeyboard::SetDefaultOutput(const std::optional<std::string>& text) {
    // No value leaves the current text alone, while an empty string empties it.
    if (!text) {
        return;
    }
    // The length limit is not applied to a given text: a longer one is kept whole, and further
    // letters are refused until enough is deleted.
    _output = *text;
    UpdateOutput(_output, true);
}

void UIKeyboard::ClearOutput() {
    _output.clear();
    UpdateOutput(_output, false);
}

std::string UIKeyboard::Placeholder() const {
    return OutputPlaceholder ? OutputPlaceholder->GetText() : std::string();
}

void UIKeyboard::SetPlaceholder(const std::string& text) {
    if (OutputPlaceholder) {
        OutputPlaceholder->SetText(text);
    }
}

void UIKeyboard::Clear() {
    m_LetterDisplays.clear();
    m_SymbolDisplays.clear();
    if (autoNavigation) {
        for (const Engine::Ref<Engine::Selectable>& control : autoNavigation->selectables) {
            if (control) {
                Engine::Destroy(control->GetGameObject());
            }
        }
    }
    // Raised before ClearOutput, so OnClear listeners run ahead of the OnOutputChanged report for
    // the emptied text.
    OnClear.Raise();
    ClearOutput();
}

void UIKeyboard::ClearEnterDelegate() {
    OnEnterPressed.Clear();
}

void UIKeyboard::ClearDelegates() {
    OnClear.Clear();
    OnEnterPressed.Clear();
    OnOutputChanged.Clear();
    OnButtonSelected.Clear();
}

void UIKeyboard::AddShortcutsHelpers() {
    const Engine::Ref<UIManager> manager = UIManager::Instance(GetEdition());
    if (!manager) {
        return;
    }
    if (Is2024()) {
        if (addDeleteShortcut && !IsListed(deleteTerm)) {
            AddTermHint(deleteTerm, "Square_White");
        }
        if (addValidateShortcut && !BlocksValidation() && !IsListed(validateTerm)) {
            AddTermHint(validateTerm, "Options_White");
        }
        return;
    }
    // With nothing to erase there is no hint yet; UpdateHints adds it with the first letter.
    if (!_output.empty()) {
        manager->AddLeftHelper(HelperId::Erase, ControllerIcon::Square, c_EraseOrder, false);
    }
    if (addValidateShortcut && !BlocksValidation()) {
        manager->AddLeftHelper(HelperId::Save, ControllerIcon::Options, c_SaveOrder, false);
    }
}

void UIKeyboard::RemoveShortcutsHelpers() {
    const Engine::Ref<UIManager> manager = UIManager::Instance(GetEdition());
    if (!manager) {
        return;
    }
    if (Is2024()) {
        if (addDeleteShortcut && IsListed(deleteTerm)) {
            RemoveTermHint(deleteTerm);
        }
        if (addValidateShortcut && IsListed(validateTerm)) {
            RemoveTermHint(validateTerm);
        }
        return;
    }
    // Erase is removed whatever addDeleteShortcut says, because outside 2024 it is added without
    // asking that flag.
    manager->RemoveLeftHelper(HelperId::Erase);
    manager->RemoveLeftHelper(HelperId::Save);
}

bool UIKeyboard::IsListed(const UIManager::OrderedTerm& term) const {
    const Engine::Ref<UIManager> manager = UIManager::Instance(GetEdition());
    if (!manager) {
        return false;
    }
    return std::ranges::any_of(manager->LeftTerms, [&term](const UIManager::OrderedTerm& listed) {
        return listed.Key == term.Key && listed.Value == term.Value;
    });
}

void UIKeyboard::AddTermHint(const UIManager::OrderedTerm& term, const std::string& icon) {
    // Used without a null check: the callers, AddShortcutsHelpers and UpdateHints, have already
    // returned when there is no manager.
    const Engine::Ref<UIManager> manager = UIManager::Instance(GetEdition());
    // Appended before the helper is added, so that size minus one is the new term's own index: the
    // third term goes in as 2.
    manager->LeftTerms.push_back(term);
    manager->AddLeftHelper(static_cast<int>(manager->LeftTerms.size()) - 1, false, "<sprite name=\"" + icon + "\">");
}

void UIKeyboard::RemoveTermHint(const UIManager::OrderedTerm& term) {
    const Engine::Ref<UIManager> manager = UIManager::Instance(GetEdition());
    std::vector<UIManager::OrderedTerm>& terms = manager->LeftTerms;
    for (std::size_t index = 0; index < terms.size(); ++index) {
        if (terms[index].Key == term.Key && terms[index].Value == term.Value) {
            // The helper is removed while the index still names this term; the erase then moves
            // each later term down by one.
            manager->RemoveLeftHelper(static_cast<int>(index));
            terms.erase(terms.begin() + static_cast<std::ptrdiff_t>(index));
            // Stops at the first match, so the loop does not go on over the shifted indexes.
            return;
        }
    }
}

}  // namespace Quorvel
