#pragma once

#include <vector>

#include "app/menus/BottomMenuButton.h"
#include "app/states/AppStateKeys.h"
#include "framework/object/QBBehaviour.h"
#include "framework/object/ReferenceKey.h"

namespace Engine {
class HorizontalLayoutGroup;
class ScrollRect;
}  // namespace Engine

namespace QBGame {

class UI_CommonAnimator;

/// The bottom navigation bar: one per edition, made by Home at its first entry under the UI root and kept until the
/// edition chooser destroys it. It shows the tabs of the online state (scrolling the row when it is wider than the
/// screen), slides in and out, and highlights the tab of the screen that is entered. Main thread only.
class BottomMenuUI : public ZADidaz::QBBehaviour {
public:
    static constexpr const char* c_PrefabPath = "Menu/QBPrefabs/";
    static constexpr const char* c_PrefabName = "BottomMenu";

    static void Describe(Engine::TypeBuilder<BottomMenuUI>& type);

    /// Null when the edition has no bar, or its object was destroyed.
    static Engine::Ref<BottomMenuUI> Instance(Engine::Edition edition = Engine::CreationEdition());
    /// Makes the edition's bar when there is none.
    static void Initialize();
    static void SetMenuActive(bool active);
    /// Slides the bar out (true) or in (false); `IsClosed` follows when the slide has ended.
    static void AnimateMenu(bool mirrored);
    /// Back to its anchored place, (0, 0).
    static void ResetPosition();

    void Init();
    /// Shows the tabs of that state and sizes the row; also the handler of the online-state change.
    void InitializeScrollerContent(bool isConnected);
    /// Highlights (false) or releases (true) the tab of the screen's group.
    void PlayButtonAnimation(const ZADidaz::ReferenceKey& reference, bool mirrored);

    UI_CommonAnimator* Animator() const { return m_Animator.Get(); }
    bool IsClosed() const { return m_IsClosed; }
    void SetIsClosed(bool isClosed) { m_IsClosed = isClosed; }
    EBottomMenuButton CurrentSelectedButton() const { return m_CurrentSelectedButton; }
    /// Which tab the screen of that key belongs to; Count for none.
    EBottomMenuButton TabOf(const ZADidaz::ReferenceKey& reference) const;

protected:
    void OnDestroy() override;

private:
    Engine::Ref<Engine::HorizontalLayoutGroup> m_Content;
    Engine::Ref<Engine::ScrollRect> m_ScrollRect;
    Engine::Ref<UI_CommonAnimator> m_Animator;
    std::vector<Engine::Ref<BottomMenuButton>> m_Buttons;
    bool m_ButtonsGathered = false;
    EBottomMenuButton m_CurrentSelectedButton = EBottomMenuButton::Home;
    bool m_IsClosed = true;
    std::vector<EAppState> m_HomeStates{EAppState::Home};
    std::vector<EAppState> m_AvatarStates{EAppState::AvatarCustomizationProfiles, EAppState::AvatarCustomizationLooks,
                                          EAppState::AvatarCustomization, EAppState::AvatarCustomizationRename};
    std::vector<EAppState> m_StatsStates{EAppState::Stats, EAppState::LeaderBoardScreen, EAppState::MasteriesScreen,
                                         EAppState::SeasonScreen};
    std::vector<EAppState> m_StoreStates{EAppState::Store};
    std::vector<EAppState> m_HelpStates{EAppState::Tutorial, EAppState::AppDescription};
};

}  // namespace QBGame
