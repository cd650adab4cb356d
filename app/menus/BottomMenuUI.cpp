/*
 * Creates and keeps one bottom bar per edition, lays out its tabs for the connection state and
 * animates the tab that belongs to a screen. Initialize loads the prefab, stores the bar in the
 * edition's slot and calls Init, which lays the row out once and again at each connection change.
 * The static calls find the bar through that slot and do nothing when it is empty.
 * PlayButtonAnimation needs the tabs that the layout step gathers, and ignores calls made before
 * it.
 */
#include "app/menus/BottomMenuUI.h"

#include <algorithm>

#include "app/edition/GameManagerApp.h"
#include "app/states/GenericAppState.h"
#include "app/toolkit/animation/UI_CommonAnimator.h"
#include "app/ui/CanvasUtility.h"
#include "app/ui/FontReplacer.h"
#include "engine/core/object/ProcessState.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/LinearLayoutGroups.h"
#include "framework/log/QBLog.h"
#include "framework/scene/Finder.h"

namespace QBGame {
namespace {

const Engine::Registered<BottomMenuUI> c_BottomMenuUIType;

// Holds the bar of each edition in process state; Initialize fills the entry and OnDestroy empties
// it.
Engine::Ref<BottomMenuUI>& Slot(Engine::Edition edition) {
    return Engine::ProcessState<Engine::PerEdition<Engine::Ref<BottomMenuUI>>>()[edition];
}

bool ListHas(const std::vector<EAppState>& states, EAppState state) {
    return std::find(states.begin(), states.end(), state) != states.end();
}

}  // namespace

void BottomMenuUI::Describe(Engine::TypeBuilder<BottomMenuUI>& /*type*/) {}

Engine::Ref<BottomMenuUI> BottomMenuUI::Instance(Engine::Edition edition) {
    return Slot(edition);
}

// Safe to call at each entry of a screen: an existing bar ends it at once. When the prefab or its
// component is missing, the error is logged and the slot stays empty, so a later call tries again.
void BottomMenuUI::Initialize() {
    if (Instance()) {
        return;
    }
    Engine::Transform* parent = ZADidaz::Finder::FindRoot(ERoot::Canvas).Get();
    const Engine::Ref<Engine::GameObject> object =
        GenericAppState::LoadPrefab(EBundle::UI, c_PrefabPath, c_PrefabName, parent);
    if (!object) {
        ZADidaz::QBLog::LogRed("Prefab to load unfound : Menu/QBPrefabs/BottomMenu");
        return;
    }
    const Engine::Ref<BottomMenuUI> bar = object->GetComponent<BottomMenuUI>();
    if (!bar) {
        ZADidaz::QBLog::LogRed("BottomMenuUI component not found on " + object->Name());
        return;
    }
    // The slot is filled before Init runs, so code reached from there already finds the bar
    // through Instance.
    Slot(Engine::CreationEdition()) = bar;
    bar->Init();
}

void BottomMenuUI::Init() {
    Engine::GameObject* object = GetGameObject();
    CanvasUtility::SetSortingOrder(object, ECanvasSortingLayer::SideMenu, 0);
    m_Animator = object->GetComponent<UI_CommonAnimator>();
    m_ScrollRect = ZADidaz::Finder::FindComponent<Engine::ScrollRect>(object, "Scroll View");
    m_Content = ZADidaz::Finder::FindComponent<Engine::HorizontalLayoutGroup>(object, "Content");
    if (m_Content) {
        // The present state is applied directly, since the subscription below serves later
        // changes.
        InitializeScrollerContent(GameManagerApp::IsOnlineMode(GetEdition()));
    }
    GameManagerApp::OnConnectionChange(GetEdition()).Subscribe(this, &BottomMenuUI::InitializeScrollerContent);
    FontReplacer::ReplaceFont(object);
}

void BottomMenuUI::OnDestroy() {
    QBBehaviour::OnDestroy();
    // Clears the slot only if it still points here, so that a bar being destroyed can't remove
    // another one stored in its place.
    if (Slot(GetEdition()).Get() == this) {
        Slot(GetEdition()) = {};
    }
}

void BottomMenuUI::InitializeScrollerContent(bool isConnected) {
    if (!m_Content) {
        return;
    }
    // True includes inactive children; without it, tabs hidden for one connection state would not
    // be found again for the other.
    m_Buttons = GetGameObject()->GetComponentsInChildren<BottomMenuButton>(true);
    m_ButtonsGathered = true;
    for (const Engine::Ref<BottomMenuButton>& button : m_Buttons) {
        const bool shown = isConnected ? button->ActiveOnline() : button->ActiveOffline();
        button->GetGameObject()->SetActive(shown);
        if (Engine::GameObject* separator = button->Separator()) {
            separator->SetActive(shown);
        }
    }

    // Both margins, the widths of the shown tabs, and one spacing between each two of them.
    const Engine::Insets padding = m_Content->Padding();
    // Starts one spacing short because the loop adds one per child. With margins of 20 and 20,
    // spacing 10 and three tabs of 100, it is 30 + 3 * 110 = 360, which equals 40 + 300 + 20.
    float neededWidth = padding.Left + padding.Right - m_Content->Spacing();
    Engine::Transform* row = m_Content->GetTransform();
    for (int i = 0; i < row->ChildCount(); ++i) {
        Engine::Transform* child = row->GetChild(i);
        const Engine::RectTransform* rect = Engine::RectTransform::Of(child);
        // Counts each active direct child with a rectangle, whether or not it is a tab, so the
        // visibility must be set before this loop.
        if (child->GetGameObject()->ActiveSelf() && rect != nullptr) {
            neededWidth += rect->Size().x + m_Content->Spacing();
        }
    }

    Engine::RectTransform* rowRect = Engine::RectTransform::Of(row);
    const Engine::RectTransform* parentRect = row->Parent() ? Engine::RectTransform::Of(row->Parent()) : nullptr;
    const Engine::Ref<Engine::ContentSizeFitter> fitter =
        row->GetGameObject()->GetComponent<Engine::ContentSizeFitter>();
    if (rowRect == nullptr || parentRect == nullptr || !fitter || !m_ScrollRect) {
        return;
    }
    // A row of 360 in a parent of 300 takes its minimum size and scrolls. In a parent of 360 or
    // more, scrolling is off and the zero offsets lay the row against its anchors, with the fitter
    // no longer setting the width.
    if (neededWidth > parentRect->Size().x) {
        fitter->SetHorizontalFit(Engine::ContentSizeFitter::FitMode::MinSize);
        m_ScrollRect->SetEnabled(true);
    } else {
        m_ScrollRect->SetEnabled(false);
        rowRect->SetOffsetMin({0.0f, 0.0f});
        rowRect->SetOffsetMax({0.0f, 0.0f});
        fitter->SetHorizontalFit(Engine::ContentSizeFitter::FitMode::Unconstrained);
    }
}

// The lists are tried in order, so a state entered in two of them would belong to the earlier tab.
// A key that isn't an EAppState gives Count, like a state in no list.
EBottomMenuButton BottomMenuUI::TabOf(const ZADidaz::ReferenceKey& reference) const {
    const std::optional<EAppState> state = ZADidaz::KeyAs<EAppState>(reference);
    if (!state) {
        return EBottomMenuButton::Count;
    }
    if (ListHas(m_HomeStates, *state)) {
        return EBottomMenuButton::Home;
    }
    if (ListHas(m_AvatarStates, *state)) {
        return EBottomMenuButton::Avatar;
    }
    if (ListHas(m_StatsStates, *state)) {
        return EBottomMenuButton::Stats;
    }
    if (ListHas(m_StoreStates, *state)) {
        return EBottomMenuButton::Store;
    }
    if (ListHas(m_HelpStates, *state)) {
        return EBottomMenuButton::Help;
    }
    return EBottomMenuButton::Count;
}

void BottomMenuUI::PlayButtonAnimation(const ZADidaz::ReferenceKey& reference, bool mirrored) {
    if (!m_ButtonsGathered) {
        return;
    }
    // Stored for releases as well as highlights, and set to Count for a screen without a tab, in
    // which case no ordinary tab matches below.
    m_CurrentSelectedButton = TabOf(reference);
    for (const Engine::Ref<BottomMenuButton>& button : m_Buttons) {
        if (button && button->ButtonType() == m_CurrentSelectedButton) {
            button->PlayAnimation(mirrored);
        }
    }
}

void BottomMenuUI::SetMenuActive(bool active) {
    if (const Engine::Ref<BottomMenuUI> bar = Instance()) {
        bar->GetGameObject()->SetActive(active);
    }
}

void BottomMenuUI::AnimateMenu(bool mirrored) {
    const Engine::Ref<BottomMenuUI> bar = Instance();
    if (!bar || !bar->m_Animator) {
        return;
    }
    // The callback may run after the bar is gone, so it holds a reference that it tests first.
    // Until then IsClosed keeps its former value.
    Engine::Ref<BottomMenuUI> weak = bar;
    bar->m_Animator->Play(mirrored, [weak, mirrored] {
        if (weak) {
            weak->m_IsClosed = mirrored;
        }
    });
}

void BottomMenuUI::ResetPosition() {
    const Engine::Ref<BottomMenuUI> bar = Instance();
    if (!bar) {
        return;
    }
    if (Engine::RectTransform* rect = Engine::RectTransform::Of(bar->GetTransform())) {
        rect->SetAnchoredPosition({0.0f, 0.0f});
    }
}

}  // namespace QBGame
