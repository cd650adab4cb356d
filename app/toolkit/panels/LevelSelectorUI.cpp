/*
 * Fills the procedural view with one button per level name and raises an event with the index of
 * the button pressed. The names come from a source function and the event is kept per edition,
 * both in state shared by all selectors, so neither needs a panel to be reached. The index travels
 * in the button's object name, written by CreateUI and read back by OnUIButton.
 */
#include "app/toolkit/panels/LevelSelectorUI.h"

#include "engine/core/log/Log.h"
#include "engine/core/object/ProcessState.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/controls/Button.h"
#include "framework/sheets/RSD.h"

namespace QBGame::UI {
namespace {

const Engine::Registered<LevelSelectorUI> c_LevelSelectorUIType;

struct SelectorStatics {
    Engine::PerEdition<Engine::Event<int>> onLevelSelected;
    LevelSelectorUI::LevelNames levelNames;
};

SelectorStatics& SelectorState() {
    return Engine::ProcessState<SelectorStatics>();
}

}  // namespace

void LevelSelectorUI::Describe(Engine::TypeBuilder<LevelSelectorUI>& type) {
    type.Method("CreateUI", &LevelSelectorUI::CreateUI);
}

// A static call has no panel to ask for its edition, so CreationEdition picks the event; a panel
// raises the one of its own GetEdition.
Engine::Event<int>& LevelSelectorUI::OnLevelSelected() {
    return SelectorState().onLevelSelected[Engine::CreationEdition()];
}

void LevelSelectorUI::SetLevelNamesSource(LevelNames source) {
    SelectorState().levelNames = std::move(source);
}

void LevelSelectorUI::Awake() {
    ProceduralViewUI::Awake();
    ActivateView(true);
}

void LevelSelectorUI::Start() {
    ProceduralViewUI::Start();
    CreateUI();
    ZADidaz::RSD::RegisterOnPullSuccess(this, &LevelSelectorUI::CreateUI, false);
}

void LevelSelectorUI::OnDestroy() {
    ProceduralViewUI::OnDestroy();
    ZADidaz::RSD::UnregisterOnPullSuccess(this, &LevelSelectorUI::CreateUI);
}

void LevelSelectorUI::CreateUI() {
    // CreateUI runs again after each successful pull, so the old buttons must go first or the list
    // would grow.
    RecycleUIElements();
    const LevelNames& source = SelectorState().levelNames;
    const std::vector<std::string> names = source ? source(GetEdition()) : std::vector<std::string>();
    for (size_t index = 0; index < names.size(); ++index) {
        CreateButton(names[index], false, "_" + std::to_string(index));
    }
}

bool LevelSelectorUI::OnUIButton(Engine::Button& button) {
    if (ProceduralViewUI::OnUIButton(button)) {
        return true;
    }
    const std::string& name = button.GetGameObject()->Name();
    // The last underscore counts, so level names may hold some themselves: "Ice_Cave_12" gives
    // "12".
    const size_t cut = name.rfind('_');
    if (cut == std::string::npos) {
        return false;
    }
    try {
        size_t used = 0;
        const std::string piece = name.substr(cut + 1);
        const int index = std::stoi(piece, &used);
        // stoi stops at the first character that is no digit, so "12b" would pass as 12; comparing
        // the characters used, 2 of 3, rejects it.
        if (used != piece.size()) {
            throw std::invalid_argument(piece);
        }
        SelectorState().onLevelSelected[GetEdition()].Raise(index);
    } catch (const std::exception&) {
        // An exception thrown by a listener during Raise ends here too, under the same message.
        Engine::Log::Error("LevelSelectorUI.OnUIButton() failed - btn.name: " + name);
    }
    return true;
}

}  // namespace QBGame::UI
