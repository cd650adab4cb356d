/*
 * Builds the developer panel row by row with the Create methods of its base, and turns touches on
 * those rows into resets, settings and reloads. Start builds the rows; OnUIButton and OnUIToggle
 * then recognise a control by a word in its object's name or by its presence in a toggle list, so
 * the names used for creating and for matching must stay in step. The profiler flag and the level
 * context access sit in CheatState, outside the panel, where the static methods reach them without
 * one. A reset, or a newly chosen context or resolution, ends in a reload of the current app
 * state.
 */
#include "app/toolkit/panels/CheatUI.h"

#include <fmt/format.h>

#include "app/game/GameAppState.h"
#include "app/save/MainSave.h"
#include "app/save/zr2024/ProgressionSave.h"
#include "app/sheets/LevelDesignRSD.h"
#include "app/states/AppStateKeys.h"
#include "app/template/host/TemplateHost.h"
#include "engine/core/device/Device.h"
#include "engine/core/object/ProcessState.h"
#include "engine/core/reflection/Enum.h"
#include "engine/core/text/Strings.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/controls/ToggleGroup.h"
#include "engine/ui/debug/FrameRateMonitor.h"
#include "framework/cheat/CheatActivator.h"
#include "framework/fsm/FSMState.h"

namespace QBGame::UI {
namespace {

const Engine::Registered<CheatUI> c_CheatUIType;

// The position is the number handed to the level context access, and the text becomes the toggle's
// object name, from which OnUIToggle finds the position again. "Game" is 1, for instance, so
// reordering the words changes what each toggle sets.
constexpr std::array<const char*, 3> c_LevelContexts{"Debug", "Game", "All"};

// The access functions are empty until SetLevelContextAccess fills them, so each use tests them
// before the call.
struct CheatStatics {
    bool m_IsProfilerEnabled = false;
    CheatUI::LevelContextAccess levelContext;
};

CheatStatics& CheatState() {
    return Engine::ProcessState<CheatStatics>();
}

bool Has(const Engine::Toggle& toggle, const char* word) {
    return toggle.GetGameObject()->Name().find(word) != std::string::npos;
}

}  // namespace

void CheatUI::Describe(Engine::TypeBuilder<CheatUI>& /*type*/) {}

void CheatUI::SetLevelContextAccess(LevelContextAccess access) {
    CheatState().levelContext = std::move(access);
}

bool CheatUI::IsProfilerEnabled() {
    return CheatState().m_IsProfilerEnabled;
}

void CheatUI::Start() {
    ProceduralViewUI::Start();
    CreateUI();
}

// Nothing is recycled here, so a second call would add the rows again below the first ones.
// "PullData" is taken by BaseUI, the other two buttons by OnUIButton below.
void CheatUI::CreateUI() {
    ActivateView(true);
    SetTitle("Cheats", false);
    CreateButton("PullData", false);
    CreateButton("ResetSave", false);
    CreateButton("Uncheat", false);
    CreateSpace();
    CreateMiscCategory();
    CreateSpace();
    CreateLevelContextToggles();
}

void CheatUI::CreateMiscCategory() {
    CreateCategory("Misc", false);
    CreateProfilerToggle();
}

// Starts from the stored flag, so that a panel built later shows the state the last one left.
void CheatUI::CreateProfilerToggle() {
    CreateToggle("Profiler", false, CheatState().m_IsProfilerEnabled);
}

void CheatUI::CreateLevelContextToggles() {
    const Engine::Ref<Engine::Text> category = CreateCategory("Contexts", false);
    m_LevelContextToggles.clear();
    Engine::Ref<Engine::ToggleGroup> group;
    if (category) {
        group = category->GetGameObject()->GetOrAddComponent<Engine::ToggleGroup>();
        group->SetAllowSwitchOff(false);
    }
    const auto& access = CheatState().levelContext;
    const int current = access.get ? access.get() : 2;
    for (int context = 0; context < static_cast<int>(c_LevelContexts.size()); ++context) {
        // Each toggle is created on while it is not yet in the list, and is then either left on or
        // turned off. OnUIToggle acts only on a listed toggle that goes on, so these steps neither
        // set a context nor reload. With "Game" current, "Debug" and "All" go off and "Game" stays
        // as it is.
        const Engine::Ref<Engine::Toggle> toggle = CreateToggle(c_LevelContexts[context], false, true);
        if (!toggle) {
            continue;
        }
        m_LevelContextToggles.push_back(toggle);
        toggle->SetIsOn(context == current);
        if (group) {
            toggle->SetGroup(group);
        }
    }
}

void CheatUI::CreateResolutionToggles(const std::vector<Resolution>& rows, std::function<void(int)> apply) {
    const Engine::Ref<Engine::Text> category = CreateCategory("Resolutions", false);
    // An empty list replaces the unset one, which tells OnUIToggle that there are resolution rows
    // to search; toggles of an earlier call are forgotten.
    m_ResolutionToggles.emplace();
    m_ApplyResolution = std::move(apply);
    Engine::Ref<Engine::ToggleGroup> group;
    if (category) {
        group = category->GetGameObject()->GetOrAddComponent<Engine::ToggleGroup>();
        // Having none on must be possible here, since the screen size may match no row.
        group->SetAllowSwitchOff(true);
    }
    const Engine::Vector2Int screen = Engine::Device::Profile().ScreenSize;
    for (const Resolution& row : rows) {
        // A row " Full HD " of 1920 by 1080 with mode "Windowed" reads "Full HD (1920x1080 -
        // Windowed)".
        const std::string label =
            fmt::format("{} ({}x{} - {})", Engine::Strings::Trim(row.name), row.width, row.height, row.fullScreenMode);
        const Engine::Ref<Engine::Toggle> toggle = CreateToggle(label, false, true);
        if (!toggle) {
            continue;
        }
        m_ResolutionToggles->push_back(toggle);
        toggle->SetIsOn(row.width == screen.x && row.height == screen.y);
        if (group) {
            toggle->SetGroup(group);
        }
    }
}

void CheatUI::Reload() {
    GameAppState::ReloadCurrentState(GetEdition(), {});
}

bool CheatUI::OnUIButton(Engine::Button& button) {
    if (ProceduralViewUI::OnUIButton(button)) {
        return true;
    }
    const std::string& name = button.GetGameObject()->Name();
    if (name.find("Uncheat") != std::string::npos) {
        ZADidaz::GameGeneric::Cheat::CheatActivator::Deactivate();
        return true;
    }
    if (name.find("ResetSave") != std::string::npos) {
        MainSave::ResetSave();
        if (GetEdition() != Engine::Edition::ZR2024) {
            ZADidaz::AdvancedFSM::FSMState::WriteValue(AppKey(EStateExchange::LevelToLoad, GetEdition()), -1);
            Reload();
            return true;
        }
        // The 2024 template keeps its own progression, which goes back to the start too.
        ZR2024::ProgressionSave::ResetSave();
        // Read after the progression was reset, so CurrentLevel gives the level of the fresh
        // progression. With inGame true that level is written as the one to load; otherwise -1 is
        // written and the callback below sets the current level.
        const bool inGame = Host::MainMenuInGame();
        const int level = inGame ? ZR2024::ProgressionSave::CurrentLevel() : -1;
        ZADidaz::AdvancedFSM::FSMState::WriteValue(AppKey(EStateExchange::LevelToLoad, GetEdition()), level);
        // The flag is captured by value, so the callback decides by the state from before the
        // reload.
        GameAppState::ReloadCurrentState(GetEdition(), [inGame] {
            if (!inGame) {
                LevelDesignRSD::SetCurrentLevel(ZR2024::ProgressionSave::CurrentLevel(), false);
            }
        });
        return true;
    }
    return false;
}

bool CheatUI::OnUIToggle(Engine::Toggle& toggle, bool isOn) {
    if (Has(toggle, "Profiler")) {
        // ToggleVisible only flips, so it may run only when the toggle and the flag differ. A
        // toggle that is switched on merely to show a stored true arrives here with equal values
        // and leaves the monitor alone.
        if (isOn != CheatState().m_IsProfilerEnabled) {
            Engine::FrameRateMonitor::ToggleVisible();
            CheatState().m_IsProfilerEnabled = isOn;
        }
        return true;
    }
    for (size_t index = 0; index < m_LevelContextToggles.size(); ++index) {
        if (m_LevelContextToggles[index].Get() != &toggle) {
            continue;
        }
        const std::string& name = toggle.GetGameObject()->Name();
        const auto context = std::find(c_LevelContexts.begin(), c_LevelContexts.end(), name);
        // A toggle that goes off is taken with nothing done. Changing from "All" to "Game"
        // therefore sets the context once, to 1, and reloads once, even when both toggles report.
        if (isOn && context != c_LevelContexts.end()) {
            if (CheatState().levelContext.set) {
                CheatState().levelContext.set(static_cast<int>(context - c_LevelContexts.begin()));
            }
            Reload();
        }
        return true;
    }
    if (m_ResolutionToggles) {
        for (size_t index = 0; index < m_ResolutionToggles->size(); ++index) {
            if ((*m_ResolutionToggles)[index].Get() == &toggle) {
                if (isOn && m_ApplyResolution) {
                    m_ApplyResolution(static_cast<int>(index));
                    Reload();
                }
                return true;
            }
        }
    }
    return false;
}

}  // namespace QBGame::UI
