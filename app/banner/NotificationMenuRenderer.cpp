/*
 * Shows notifications in a screen's banner and reacts to taps on it. Setting the root subscribes
 * to the edition's two notification events, fits the banner's height and closes a banner left open
 * by an earlier renderer. An event copies its contents into state shared by the edition, writes
 * them to the labels and opens the banner, and a delayed call closes it. Where a tap leads is kept
 * in the renderer itself. Listening ends when the parent screen closes or at shutdown.
 */
#include "app/banner/NotificationMenuRenderer.h"

#include "app/banner/NotificationsManager.h"
#include "app/sheets/TimeRSD.h"
#include "app/states/GenericAppState.h"
#include "app/toolkit/animation/AnimActivator.h"
#include "app/ui/CanvasUtility.h"
#include "engine/core/log/Log.h"
#include "engine/core/object/ProcessState.h"
#include "engine/core/text/Culture.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "framework/routines/CoroutineManager.h"
#include "framework/scene/Finder.h"

namespace QBGame {
namespace {

// One set per edition, outliving any single renderer. It holds what the next screen needs to draw
// a banner it didn't open, plus measurements taken once and reused.
struct BannerStatics {
    bool isOpen = false;
    bool isInitialized = false;
    float menuHeight = 0.0f;
    float displayTime = 0.0f;
    std::string title;
    std::string text;
    std::string songText;
    Engine::Ref<Engine::Sprite> sprite;
};

BannerStatics& Banner(Engine::Edition edition) {
    return Engine::ProcessState<Engine::PerEdition<BannerStatics>>()[edition];
}

}  // namespace

bool NotificationMenuRenderer::IsOpen(Engine::Edition edition) {
    return Banner(edition).isOpen;
}

float NotificationMenuRenderer::MenuHeight(Engine::Edition edition) {
    return Banner(edition).menuHeight;
}

void NotificationMenuRenderer::OnSetRoot() {
    StateRenderer::OnSetRoot();
    const Engine::Edition edition = GetEdition();
    NotificationsManager::OnCommonNotification(edition).Subscribe(this,
                                                                  &NotificationMenuRenderer::ShowCommonNotification);
    NotificationsManager::OnSongNotification(edition).Subscribe(this, &NotificationMenuRenderer::ShowSongNotification);
    // A closing screen stops listening at once, without waiting for Shutdown, so later
    // notifications don't open a banner on it.
    if (GenericAppState* parent = ParentState()) {
        parent->OnClosingState.Subscribe(this, &NotificationMenuRenderer::RemoveNotificationListener);
    }
    CanvasUtility::SetSortingOrder(Root(), ECanvasSortingLayer::ImportantUI, 0);
    m_NotificationMenu = Engine::RectTransform::Of(ZADidaz::Finder::FindTransform(Root(), "Notification").Get());
    if (!m_NotificationMenu) {
        Engine::Log::Error("Notification is missing");
    }
    if (!Banner(edition).isInitialized) {
        InitializeNotificationMenu();
    }
    if (m_NotificationMenu && Banner(edition).isInitialized) {
        const Engine::Vector2 size = m_NotificationMenu->SizeDelta();
        const float height = m_NotificationMenu->Size().y;
        // Shifts the size delta by the gap between wanted and actual height, leaving the width
        // alone. With a delta of -100, an actual height of 300 and a wanted 240, the new delta is
        // -160.
        m_NotificationMenu->SetSizeDelta({size.x, size.y + Banner(edition).menuHeight - height});
    }
    if (Banner(edition).isOpen) {
        // The labels of this screen still hold their own contents, so the shared ones are written
        // first and the closing animation shows the right notification.
        RefreshContents();
        CloseNotification();
    }
}

// Measures the banner for the whole edition. If a needed part isn't found it returns before
// setting isInitialized, so the next renderer tries again.
void NotificationMenuRenderer::InitializeNotificationMenu() {
    if (!m_NotificationMenu) {
        return;
    }
    Engine::Transform* parent = Root()->GetTransform()->Parent();
    const Engine::RectTransform* parentRect = parent != nullptr ? Engine::RectTransform::Of(parent) : nullptr;
    Engine::Ref<Engine::Transform> close = ZADidaz::Finder::FindTransform(Root(), "CloseNotificationButton");
    const Engine::RectTransform* closeRect = close ? Engine::RectTransform::Of(close.Get()) : nullptr;
    if (parentRect == nullptr || closeRect == nullptr) {
        return;
    }
    BannerStatics& banner = Banner(GetEdition());
    const float a = parentRect->Size().y;
    const float b = m_NotificationMenu->Size().y;
    const float c = closeRect->Size().y;
    // Leaves room for the close button. With a parent of 200, a banner of 180 and a button of 40,
    // 200 is less than 220, so the height becomes 160; with a parent of 300 the banner keeps its
    // 180.
    banner.menuHeight = a < b + c ? a - c : b;
    const std::shared_ptr<TimeRSD> time = TimeRSD::Instance();
    banner.displayTime = time ? time->NotificationDisplayTime : 0.0f;
    banner.isInitialized = true;
}

void NotificationMenuRenderer::ShowCommonNotification(std::string title, std::string text, EAppState appState,
                                                      Engine::Ref<Engine::Sprite> sprite) {
    BannerStatics& banner = Banner(GetEdition());
    banner.title = std::move(title);
    banner.text = std::move(text);
    // Clears the line a previous song notification may have left, since this kind has no song
    // text.
    banner.songText.clear();
    banner.sprite = std::move(sprite);
    m_destinationAppState = appState;
    m_IsSongNotification = false;
    RefreshContents();
    OpenNotification();
}

void NotificationMenuRenderer::ShowSongNotification(std::string title, std::string text, int songId, float timeStamp,
                                                    Engine::Ref<Engine::Sprite> sprite) {
    BannerStatics& banner = Banner(GetEdition());
    banner.title = std::move(title);
    banner.text = std::move(text);
    // Song 12 gives a text starting with "12 : ", followed by the time written in the current
    // culture's number format.
    banner.songText = std::to_string(songId) + " : " + Engine::Culture::Current().Format(timeStamp);
    banner.sprite = std::move(sprite);
    m_IsSongNotification = true;
    RefreshContents();
    OpenNotification();
}

// Looks the parts up by name and skips the missing ones, so a banner layout may leave some out.
void NotificationMenuRenderer::RefreshContents() {
    const BannerStatics& banner = Banner(GetEdition());
    const auto write = [this](std::string_view name, const std::string& text) {
        if (const Engine::Ref<Engine::Text> label = ZADidaz::Finder::FindComponent<Engine::Text>(Root(), name)) {
            label->SetText(text);
        }
    };
    write("Title", banner.title);
    write("Text", banner.text);
    write("Song", banner.songText);
    const Engine::Ref<Engine::Image> image = ZADidaz::Finder::FindComponent<Engine::Image>(Root(), "Image");
    if (image && banner.sprite) {
        image->SetSprite(banner.sprite);
    }
}

void NotificationMenuRenderer::OpenNotification() {
    AnimActivator::PlayAnimations(Root(), "CloseNotification", false);
    Banner(GetEdition()).isOpen = true;
    ZADidaz::CoroutineManager::Delay(
        Banner(GetEdition()).displayTime,
        [this] {
            // A tap may have closed the banner before the delay ends; the check avoids playing the
            // closing animation a second time.
            if (Banner(GetEdition()).isOpen) {
                CloseNotification();
            }
        },
        this);
}

void NotificationMenuRenderer::CloseNotification() {
    AnimActivator::PlayAnimations(Root(), "CloseNotification", true);
    Banner(GetEdition()).isOpen = false;
}

// Returns true when the banner has dealt with the button and false to leave it to others. Names
// are matched by substring.
bool NotificationMenuRenderer::OnUIButton(Engine::Button& button) {
    GenericAppState* parent = ParentState();
    if (parent == nullptr) {
        return false;
    }
    const std::string& name = button.GetGameObject()->Name();
    // Tested before "Content", so a name holding both closes the banner.
    if (name.find("CloseNotification") != std::string::npos) {
        CloseNotification();
        return true;
    }
    if (name.find("Content") == std::string::npos) {
        return false;
    }
    ZADidaz::AdvancedFSM::FSM* machine = parent->Fsm();
    if (m_IsSongNotification) {
        if (machine != nullptr) {
            machine->SetState(AppKey(EAppState::LitenetAutoConnection, GetEdition()));
        }
        return true;
    }
    // Count stands for no destination: the tap is used up, but the screen and the banner stay as
    // they are.
    if (m_destinationAppState == EAppState::Count) {
        Engine::Log::Info("Destination state is empty");
        return true;
    }
    // Built before closing, because the callback doesn't capture the renderer and so can't ask it
    // for the edition or the destination later.
    const ZADidaz::ReferenceKey destination = AppKey(m_destinationAppState, GetEdition());
    Engine::Ref<GenericAppState> owner = parent;
    // The next state is set after the close animation, and only if the screen and its machine
    // still exist.
    parent->CloseWithAnim([owner, destination] {
        if (owner && owner->Fsm() != nullptr) {
            owner->Fsm()->SetState(destination);
        }
    });
    return true;
}

void NotificationMenuRenderer::RemoveNotificationListener() {
    NotificationsManager::OnCommonNotification(GetEdition()).UnsubscribeAll(this);
    NotificationsManager::OnSongNotification(GetEdition()).UnsubscribeAll(this);
}

// Unsubscribes before the base class shuts down, so no event can reach a renderer that is half
// torn down.
void NotificationMenuRenderer::Shutdown() {
    RemoveNotificationListener();
    StateRenderer::Shutdown();
}

}  // namespace QBGame
