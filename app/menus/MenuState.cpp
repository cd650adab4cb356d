/*
 * Gives menu screens a common life cycle and the routing of shared buttons. Enter takes hold of
 * the bottom bar, registers its controls for this screen and plays the entry animation, at whose
 * end a one-shot action may run; Exit unwinds this. A tab tap goes from OnUIButton to OpenTab,
 * which closes this screen, then those stacked under it, and only then asks for the next. Derived
 * screens also get helpers for text selectors, the avatar picture, the player's name and a chain
 * of promotion pop-ups.
 */
#include "app/menus/MenuState.h"

#include <array>

#include <fmt/format.h>

#include "app/main/Main.h"
#include "app/menus/BottomMenuUI.h"
#include "app/sheets/LinkRSD2025.h"
#include "app/states/ControlRegistry.h"
#include "app/template/navigation/GamepadNavigator.h"
#include "app/toolkit/display/LocalizationWrapper.h"
#include "avatar/manager/AvatarManagerBase.h"
#include "avatar/model/AvatarSavedData.h"
#include "avatar/profiles/zr2024/ProfileManager.h"
#include "engine/core/log/Log.h"
#include "engine/graphics/textures/Texture2D.h"
#include "engine/input/Input.h"
#include "engine/platform/Desktop.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Localize.h"
#include "engine/ui/graphics/RawImage.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/layout/LinearLayoutGroups.h"
#include "framework/log/QBLog.h"
#include "framework/routines/CoroutineManager.h"
#include "framework/scene/Finder.h"
#include "game/save/CurrentSave.h"
#include "game/save/SaveGlobals.h"
#include "game/save/zr2024/SaveGlobals.h"

namespace QBGame {
namespace {

struct Tab {
    std::string_view Name;
    EAppState Screen2025;
    EAppState Screen2024;
};

// The names must equal the bar's object names in full. Only the avatar tab differs between the
// lines: Looks in 2025, Profiles in 2024.
constexpr std::array<Tab, 5> c_Tabs = {{
    {"BM_HomeButton", EAppState::Home, EAppState::Home},
    {"BM_AvatarButton", EAppState::AvatarCustomizationLooks, EAppState::AvatarCustomizationProfiles},
    {"BM_StatsButton", EAppState::Stats, EAppState::Stats},
    {"BM_StoreButton", EAppState::Store, EAppState::Store},
    {"BM_HelpButton", EAppState::Tutorial, EAppState::Tutorial},
}};

bool Contains(const std::string& name, std::string_view text) {
    return name.find(text) != std::string::npos;
}

}  // namespace

MenuState::MenuState(EAppState reference) : ProjectAppState(AppKey(reference, Engine::CreationEdition())) {
    m_PrefabPath = "Menu/";
    m_PlayAnimAtEnter = true;
}

void MenuState::Enter() {
    ProjectAppState::Enter();
    if (m_LoadBackground) {
        LoadBackground();
    }
    m_BottomMenu = BottomMenuUI::Instance(GetEdition());
    if (m_BottomMenu && m_RegisterUI) {
        m_RegisterUI->RegisterUICallback(m_BottomMenu->GetGameObject(), true);
        m_BottomMenu->PlayButtonAnimation(Reference(), false);
    }
    if (m_PlayAnimAtEnter) {
        PlayLockedAnimations("MenuFade", false, [this] {
            // One-shot handlers may install the next one, so take it out first.
            if (const Action action = m_OnEnterAnimationEnd) {
                // The call goes through a copy because the wrapper from AddEnterAnimationEndAction
                // clears m_OnEnterAnimationEnd as its first step, which would otherwise destroy
                // the function while it runs.
                action();
            }
        });
    }
}

// The bar is let go before the base Exit, the reverse of the order in Enter. The background goes
// last, and its reference is cleared so that a later Exit does not destroy it again.
void MenuState::Exit() {
    if (m_BottomMenu && m_RegisterUI) {
        m_RegisterUI->UnregisterCallback(m_BottomMenu->GetGameObject(), true);
        m_BottomMenu->PlayButtonAnimation(Reference(), true);
    }
    ProjectAppState::Exit();
    if (m_Background) {
        Engine::Destroy(m_Background.Get());
        m_Background = {};
    }
}

// Makes the action run once. The member is emptied before the call, not after, so that a successor
// installed by the action survives. A second call before the animation ends replaces the first
// action.
bool MenuState::AddEnterAnimationEndAction(Action action) {
    m_OnEnterAnimationEnd = [this, action = std::move(action)] {
        m_OnEnterAnimationEnd = nullptr;
        if (action) {
            action();
        }
    };
    return true;
}

// The order decides: the base gets the button first, then "TopMenu" anywhere in the name, then a
// tab by its exact name. False tells a derived screen that the button is still free to handle.
bool MenuState::OnUIButton(Engine::Button& button) {
    if (ProjectAppState::OnUIButton(button)) {
        return true;
    }
    const std::string& name = button.GetGameObject()->Name();
    if (Contains(name, "TopMenu")) {
        SetShouldRegister(false);
        RequestState(EAppState::HomeMenuPopup);
        return true;
    }
    for (const Tab& tab : c_Tabs) {
        if (name != tab.Name) {
            continue;
        }
        const bool is2024 = GetEdition() == Engine::Edition::ZR2024;
        if (is2024 && tab.Screen2024 == EAppState::AvatarCustomizationProfiles) {
            // Without the profiles of a loaded save the avatar screens would have nothing to show.
            const Quorvel::ZR2024::ProfileManager* profiles = Quorvel::ZR2024::ProfileManager::Instance();
            // The tap counts as handled though no screen opens, so a derived screen does not try
            // it against its own names.
            if (profiles == nullptr || !profiles->MainProfile()) {
                ZADidaz::QBLog::LogRed("Profiles have not been correctly loaded: ProfileManager.LoadProfiles()");
                return true;
            }
        }
        OpenTab(is2024 ? tab.Screen2024 : tab.Screen2025);
        return true;
    }
    return false;
}

void MenuState::FrontUpdate() {
    ProjectAppState::FrontUpdate();
    if (Engine::Input::GetKey(Engine::KeyCode::Escape)) {
        SimulateButtonPressC("Back");
    }
}

void MenuState::FrontToBack() {
    ProjectAppState::FrontToBack();
    if (m_GuiPrefab) {
        Inputs::GamepadNavigator::RemoveButtons(m_GuiPrefab.Get(), true, GetEdition());
    }
}

// Reverses FrontToBack: the buttons are pushed back, and the axis and cyclic locks and the bar's
// current tab are set again, since the covering screen may have changed them.
void MenuState::BackToFront() {
    ProjectAppState::BackToFront();
    if (m_GuiPrefab) {
        Inputs::GamepadNavigator::PushButtons(m_GuiPrefab.Get(), true, GetEdition());
        Inputs::GamepadNavigator::SetLockAxisNavigation(s_GamepadLockNavigationX, s_GamepadLockNavigationY,
                                                        GetEdition());
        Inputs::GamepadNavigator::SetLockCyclicNavigation(s_GamepadLockCyclicNavigationX,
                                                          s_GamepadLockCyclicNavigationY, GetEdition());
    }
    if (m_BottomMenu) {
        m_BottomMenu->PlayButtonAnimation(Reference(), false);
    }
}

// Only leaving for Unloading marks the screen as over here; any other next state leaves m_IsOver
// as the base set it.
void MenuState::AskForExit(FSMState* nextState) {
    ProjectAppState::AskForExit(nextState);
    if (nextState != nullptr && ZADidaz::KeyAs<EGameState>(nextState->Reference()) == EGameState::Unloading) {
        m_IsOver = true;
    }
}

void MenuState::OnPlayFadeEnded() {
    if (Fsm() != nullptr) {
        Fsm()->SetState(Key(EGameState::Loading));
    }
    m_IsOver = true;
}

void MenuState::RequestState(EAppState state) {
    if (Fsm() != nullptr) {
        Fsm()->SetState(Key(state));
    }
}

void MenuState::CloseTowards(EAppState state) {
    CloseWithAnim([this, state] { RequestState(state); });
}

void MenuState::OpenTab(EAppState screen) {
    // A tab leads to the top of its group, as from Home: the screens under this one are left too (the back stack
    // noted them as they were covered), so that none of them, the tab's screen among them, stays stacked under it.
    CloseWithAnim([this, screen] {
        CloseScreensUnder();
        RequestState(screen);
    });
}

// Works in two passes: the stack is first read into a list, because closing a screen may change
// the stack that the loop walks. States that are already over, or are not a GenericAppState, are
// left alone.
void MenuState::CloseScreensUnder(std::optional<EAppState> kept) {
    if (Fsm() == nullptr) {
        return;
    }
    std::vector<Engine::Ref<FSMState>> under;
    for (const auto& record : Fsm()->StateStack()) {
        FSMState* state = record->State();
        if (state == nullptr || state == this) {
            continue;
        }
        if (kept && state->Reference() == AppStateKey(*kept)) {
            continue;
        }
        under.emplace_back(state);
    }
    for (const Engine::Ref<FSMState>& state : under) {
        if (auto* screen = dynamic_cast<GenericAppState*>(state.Get()); screen != nullptr && !screen->IsOver()) {
            screen->CloseImmediate(nullptr);
        }
    }
}

void MenuState::LoadBackground() {
    Engine::Transform* parent = ZADidaz::Finder::FindRoot(ERoot::Canvas).Get();
    m_Background = LoadPrefab(EBundle::UI, "Menu/", "MenuBackground", parent);
    if (!m_Background) {
        ZADidaz::QBLog::LogRed("MainMenuState.MenuBackground is missing");
    }
}

void MenuState::FindSelector(CSelector& selector, std::string_view name, std::vector<std::string> texts,
                             int currentSelection, int textCount) {
    selector = CSelector{};
    // The size must be read before the texts are moved away below. With three texts, -1 gives a
    // count of 3, while 2 limits the cycle to the first two.
    selector.TextCount = textCount < 0 ? static_cast<int>(texts.size()) : textCount;
    selector.Texts = std::move(texts);
    // Without this object the selector keeps its texts but has no label, so UpdateData does
    // nothing and the selection stays 0.
    if (!ZADidaz::Finder::FindSceneObject(selector.Root, m_GuiPrefab.Get(), name)) {
        return;
    }
    selector.FindComponents(true);
    selector.CurrentSelection = currentSelection;
    selector.UpdateData();
}

// Root must be set beforehand, as the names are searched under it. A missing part is logged and
// left empty, and the search goes on for the others.
void MenuState::CSelector::FindComponents(bool hasLocalizer) {
    Text = ZADidaz::Finder::FindComponent<Engine::Text>(Root.Get(), "TextMeshPro");
    if (!Text) {
        ZADidaz::QBLog::LogRed("MainMenuState.TextMeshPro is missing");
    }
    if (hasLocalizer) {
        Localizer = ZADidaz::Finder::FindComponent<Engine::Localize>(Root.Get(), "TextMeshPro");
        if (!Localizer) {
            ZADidaz::QBLog::LogRed(Root->Name() + "TextMeshPro.TextLocalizer_TMPU is missing");
        }
    }
    Prev = ZADidaz::Finder::FindSceneObjectC(Root.Get(), "Prev");
    if (!Prev) {
        ZADidaz::QBLog::LogRed("MainMenuState.Prev is missing");
    }
    Next = ZADidaz::Finder::FindSceneObjectC(Root.Get(), "Next");
    if (!Next) {
        ZADidaz::QBLog::LogRed("MainMenuState.Next is missing");
    }
}

void MenuState::CSelector::UpdateData() {
    if (!Text || Texts.empty()) {
        return;
    }
    const int count = static_cast<int>(Texts.size());
    // The double remainder brings any selection into range, since % keeps the sign in C++: with 3
    // texts, -1 gives (-1 + 3) % 3 = 2 and 4 gives (1 + 3) % 3 = 1. CurrentSelection itself stays
    // as it was.
    const std::string& shown = Texts[((CurrentSelection % count) + count) % count];
    Text->SetText(shown);
    if (Localizer) {
        // The same string serves as the term, so with a localizer the entries of Texts act as keys
        // and without one as plain text.
        Localizer->SetTerm(shown);
        Localizer->SetEnabled(true);
    }
}

void MenuState::CSelector::GoToNext() {
    CurrentSelection += 1;
    // Wraps at the end: with a count of 3, 2 becomes 3 % 3 = 0. The test avoids a division by zero
    // when there are no texts.
    if (TextCount > 0) {
        CurrentSelection %= TextCount;
    }
    UpdateData();
}

void MenuState::CSelector::GoToPrev() {
    CurrentSelection -= 1;
    if (TextCount > 0) {
        // TextCount is added first so that the remainder is not negative: from 0 with a count of
        // 3, (3 - 1) % 3 = 2.
        CurrentSelection = (TextCount + CurrentSelection) % TextCount;
    }
    UpdateData();
}

void MenuState::SetMainAvatarIcon(bool isConnected) {
    const Engine::Ref<Engine::RawImage> icon =
        ZADidaz::Finder::FindComponent<Engine::RawImage>(m_GuiPrefab.Get(), "AvatarIcon");
    if (!icon) {
        return;
    }
    if (GetEdition() == Engine::Edition::ZR2024) {
        // The main look's own picture, which the avatar manager may still be taking; until then the image keeps the
        // picture that the layout gives it.
        const Quorvel::ZR2024::ProfileManager* profiles = Quorvel::ZR2024::ProfileManager::Instance();
        const Engine::Ref<Engine::Texture2D> picture = profiles ? profiles->AvatarTextureMain() : nullptr;
        if (picture) {
            icon->SetTexture(picture);
        }
        return;
    }
    Engine::Transform* parent = icon->GetTransform()->Parent();
    const Quorvel::AvatarManagerBase* avatars = Quorvel::AvatarManagerBase::Instance();
    const std::vector<std::shared_ptr<Quorvel::AvatarSavedData>>& looks =
        Quorvel::CurrentSave().saveAvatars.avatarsData;
    if (isConnected && avatars && !looks.empty() && looks.front()) {
        // The parent is shown before the preview is looked up and hidden again below if there is
        // none, so no frame without the player's picture stays on show.
        if (parent) {
            parent->GetGameObject()->SetActive(true);
        }
        const Engine::Ref<Engine::Texture2D> preview = avatars->GetPreviewForAvatarID(looks.front()->id);
        if (preview) {
            icon->SetTexture(preview);
            return;
        }
    }
    if (parent) {
        parent->GetGameObject()->SetActive(false);
    }
}

// The pop-ups form a chain through their first handlers: this one leads to StartKAVRINFlow, which
// sends a linked player to the website offer and others to the promotion, then the tutorial. The
// second handlers are empty, so that answer ends the chain.
void MenuState::ShowPromotionPopup() {
    Main::YesNoPopUp(
        LocalizationWrapper::GetLocalizedText("KAVRIN/Popup/Text"), std::nullopt,
        LocalizationWrapper::GetLocalizedText("KAVRIN/Popup/Title"), [this] { StartKAVRINFlow(); }, [] {}, nullptr,
        std::string("KAVRINPromotionPopup"));
}

void MenuState::StartKAVRINFlow() {
    if (IsLinkToKavrin()) {
        ShowAlreadyLinkedScreen();
    } else {
        ShowPromotionScreen();
    }
}

// The flow depends on this flag and not on the one in WasLinkToKavrin, which comes from another
// section of the save: with only that one set, the promotion is still shown.
bool MenuState::IsLinkToKavrin() const {
    return Quorvel::CurrentSave().saveSharedReadable.kavrinLinked;
}

bool MenuState::WasLinkToKavrin() const {
    return Quorvel::CurrentSave().saveCore.kavrinEverLinked;
}

// In the 2024 line the manager, the main profile and its data are tested in turn. No name is
// distinct from an empty one: Home then leaves its label alone.
std::optional<std::string> MenuState::PlayerName() const {
    if (GetEdition() == Engine::Edition::ZR2024) {
        const Quorvel::ZR2024::ProfileManager* profiles = Quorvel::ZR2024::ProfileManager::Instance();
        if (profiles == nullptr || !profiles->MainProfile() || !profiles->MainProfile()->Data) {
            return std::nullopt;
        }
        return profiles->MainProfile()->Data->name;
    }
    return Quorvel::CurrentSave().saveOnlineIdentity.displayName;
}

void MenuState::ShowAlreadyLinkedScreen() {
    Main::YesNoPopUp(
        LocalizationWrapper::GetLocalizedText("KAVRINInfo/Text"), std::nullopt, std::nullopt,
        [] {
            if (const std::shared_ptr<LinkRSD2025> links = LinkRSD2025::Instance()) {
                Engine::Desktop::OpenUrl(links->KAVRINWebSite);
            }
        },
        [] {}, nullptr, std::string("KAVRINAlreadyLinkedScreen"));
}

void MenuState::ShowPromotionScreen() {
    Main::YesNoPopUp(
        LocalizationWrapper::GetLocalizedText("KAVRINPromotion/Text"), std::nullopt, std::nullopt,
        [this] { ShowTutorialScreen(); }, [] {}, nullptr, std::string("KAVRINPromotionScreen"));
}

void MenuState::ShowTutorialScreen() {
    Main::YesNoPopUp(
        std::string("ShowTutorialScreen"), std::nullopt, std::nullopt, nullptr, [] {}, nullptr,
        std::string("KAVRINTutorialScreen"));
    // The numbering waits a frame after the pop-up is asked for, then finds it by the object name
    // passed above, so the two strings must stay equal.
    ZADidaz::CoroutineManager::DelayOneFrame([this] { NumberTutorialSteps(); }, this);
}

void MenuState::NumberTutorialSteps() {
    Engine::Ref<Engine::GameObject> screen;
    const Engine::Ref<Engine::Transform> canvas = ZADidaz::Finder::FindRoot(ERoot::Canvas);
    if (!ZADidaz::Finder::FindSceneObject(screen, canvas ? canvas->GetGameObject() : nullptr, "KAVRINTutorialScreen")) {
        return;
    }
    Engine::Ref<Engine::VerticalLayoutGroup> content;
    if (!ZADidaz::Finder::FindComponent(content, screen.Get(), "Content")) {
        return;
    }
    // The position decides the number, from 0: the layout's first child is its lead, which has no title.
    Engine::Transform* steps = content->GetTransform();
    // With the children lead, A and B, the lead has index 0, A gets 1 and B gets 2. A child
    // without a title still uses up its number: if A had none, B would remain 2.
    for (int counter = 0; counter < steps->ChildCount(); ++counter) {
        Engine::GameObject* step = steps->GetChild(counter)->GetGameObject();
        Engine::Ref<Engine::Text> title;
        if (!ZADidaz::Finder::FindComponent(title, step, "Title", {}, false, false)) {
            Engine::Log::Info(fmt::format("Account step {} ({}) has no Title", counter, step->Name()));
            continue;
        }
        // The pattern comes from the localization, so fmt checks it only at run time: it must be a
        // valid format for one integer, or fmt::format_error is thrown. A pattern "Step {}" at
        // index 2 gives "Step 2".
        title->SetText(fmt::format(fmt::runtime(LocalizationWrapper::GetLocalizedText("KAVRIN/Step/Title")), counter));
    }
}

}  // namespace QBGame
