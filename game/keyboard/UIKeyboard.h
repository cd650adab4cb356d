#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/object/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/graphics/Text.h"
#include "game/binding/collections/TypedLists.h"
#include "game/keyboard/Key.h"
#include "game/navigation/AutoNavigation.h"
#include "game/screens/ui/UIManager.h"
#include "game/scroll/AutoScrollRect.h"

namespace Quorvel {

class BaseUIKeyboardButton;
class UIKeyboardLetterDisplay;
class UIKeyboardSymbolDisplay;

/// A pad-navigable on-screen keyboard for short texts such as profile names. `Init` builds a row of letter keys and
/// a row of symbol keys from two string lists, each row in a scroll view that brings the selected key into view. It
/// keeps the typed text, shows it or a placeholder, applies a caps mode with a one-shot shift, refuses characters
/// past its maximum length (counted in UTF-16 units), posts hints for its delete and validate shortcuts, and plays
/// its sounds through `UIKeyboardSFX`. A selection blocks input until the key's scroll ends, so content must bind each
/// row view's `onTargetReached` to `OnScrollEnded`. The owner calls `Init` once, then `StartQv`, `UpdateQv` and
/// `LateUpdateQv` every frame, and `StopQv`. The 2024 keyboard differs in its hints and keeps no selected flag.
/// Main thread only.
class UIKeyboard : public Engine::Behaviour {
public:
    enum class CapsState : std::uint8_t { NoCaps = 0, AllCaps = 1, FirstCaps = 2 };

    using KeyboardEvent = Engine::Event<const std::string&>;

    static void Describe(Engine::TypeBuilder<UIKeyboard>& type);

    /// Builds the keys; a negative length means no limit.
    void Init(std::int32_t maxOutputLength);
    void StartQv();
    void StopQv();
    void UpdateQv();
    void LateUpdateQv();

    /// Replaces the text, whatever its length; an absent text changes nothing.
    void SetDefaultOutput(const std::optional<std::string>& text);
    void ClearOutput();
    const std::string& Output() const { return _output; }
    std::string Placeholder() const;
    void SetPlaceholder(const std::string& text);

    /// Destroys the keys.
    void Clear();
    void ClearEnterDelegate();
    void ClearDelegates();
    void AddShortcutsHelpers();
    void RemoveShortcutsHelpers();

    void OnSelectButton(BaseUIKeyboardButton* button);
    void OnDeselectButton();
    void OnScrollEnded();
    void OnButtonPressed(BaseUIKeyboardButton* button);

    const std::vector<Engine::Ref<UIKeyboardLetterDisplay>>& LetterDisplays() const { return m_LetterDisplays; }
    const std::vector<Engine::Ref<BaseUIKeyboardButton>>& SymbolDisplays() const { return m_SymbolDisplays; }
    bool KeySelectedThisFrame() const { return m_KeySelectedThisFrame; }
    bool Selected() const { return m_Selected; }
    Engine::Ref<BaseUIKeyboardButton> SelectedButton() const { return m_SelectedButton; }
    bool TopRowSelected() const { return m_TopRowSelected; }

    KeyboardEvent OnEnterPressed;
    KeyboardEvent OnOutputChanged;
    Engine::Event<> OnButtonSelected;
    Engine::Event<> OnClear;

    Engine::Ref<AutoNavigation> autoNavigation;
    Engine::Ref<DataAssets::Collections::StringList> LettersTemplate;
    Engine::Ref<UIKeyboardLetterDisplay> letterPrefab;
    Engine::Ref<Engine::Transform> lettersAssembly;
    Engine::Ref<AutoScrollRect> lettersAutoScroll;
    Engine::Ref<DataAssets::Collections::StringList> SymbolsTemplate;
    Engine::Ref<UIKeyboardSymbolDisplay> symbolPrefab;
    Engine::Ref<Engine::Transform> symbolsAssembly;
    Engine::Ref<AutoScrollRect> symbolsAutoScroll;
    Engine::Ref<DataAssets::Collections::KeyList> keyList;
    Engine::Ref<Engine::Text> OutputPlaceholder;
    Engine::Ref<Engine::Text> OutputText;
    CapsState capsState = CapsState::NoCaps;
    bool firstCharCanBeSpace = false;
    bool trimSpaceAtTheEndOfOutput = true;
    bool disableEnterIfEmpty = true;
    bool sendPlaceholderIfEmpty = false;
    Engine::Ref<Engine::GameObject> Description;
    bool hideDescriptionIfNotEmpty = false;
    /// 2024: the delete shortcut and the two hint terms with their order.
    bool addDeleteShortcut = false;
    UIManager::OrderedTerm deleteTerm;
    bool addValidateShortcut = false;
    UIManager::OrderedTerm validateTerm;
    bool addShortcutsOnStart = true;

private:
    void InitLetters();
    void InitSymbols();
    void SetupNavigation();
    void ScrollToButton(BaseUIKeyboardButton& button);
    void UpdateOutput(const std::string& text, bool updateHints);
    void UpdateCaps();
    void UpdateLetters();
    void OnLetterPressed(const std::string& text);
    void OnSymbolPressed(const std::string& value);
    void DeleteCharacter();
    void ValidateOutput();
    /// Prepares a freshly made key of either row.
    void SetUpKey(BaseUIKeyboardButton& key, const std::string& value, bool topRow, const std::string& label);

    bool Is2024() const { return GetEdition() == Engine::Edition::ZR2024; }
    /// The text as typed: upper or lower case by the caps.
    std::string Cased(const std::string& text) const;
    std::string OutputWithoutTrailingSpace() const;
    void UpdateHints(bool empty);
    /// 2024 hints: a term pair appended to the left list, shown at its index with the icon prefix.
    bool IsListed(const UIManager::OrderedTerm& term) const;
    void AddTermHint(const UIManager::OrderedTerm& term, const std::string& icon);
    void RemoveTermHint(const UIManager::OrderedTerm& term);
    bool BlocksValidation() const { return disableEnterIfEmpty && _output.empty(); }

    std::vector<Engine::Ref<UIKeyboardLetterDisplay>> m_LetterDisplays;
    std::vector<Engine::Ref<BaseUIKeyboardButton>> m_SymbolDisplays;
    std::string _output;
    Engine::Ref<UIKeyboardSymbolDisplay> _enterSymbol;
    std::int32_t _maxOutputLength = 0;
    bool _caps = false;
    bool _letterHasBeenPressed = false;
    bool m_KeySelectedThisFrame = false;
    bool m_Selected = false;
    Engine::Ref<BaseUIKeyboardButton> m_SelectedButton;
    bool m_TopRowSelected = false;
};

}  // namespace Quorvel
