#include "tools/gallery/app/shell/NotificationQueueNote.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/banner/NotificationsManager.h"
#include "engine/graphics/textures/Sprite.h"

namespace Gallery {
namespace {

const Engine::Registered<NotificationQueueNote> c_NotificationQueueNoteType;

constexpr std::string_view c_SongNote = "A song's banner shows the song id and time stamp that the test sends: 0 : 0.";

}  // namespace

void NotificationQueueNote::Describe(Engine::TypeBuilder<NotificationQueueNote>& type) {
    type.Field("label", &NotificationQueueNote::m_Label);
    type.Field("sent", &NotificationQueueNote::m_Sent);
    type.Field("idle", &NotificationQueueNote::m_Idle);
}

void NotificationQueueNote::Start() {
    // The queue outlives the scene: what an earlier opening left in it was not sent from this one.
    if (const Engine::Ref<QBGame::NotificationsManager> manager =
            QBGame::NotificationsManager::Instance(GetEdition())) {
        m_WaitingAtStart = manager->QueuedCount();
    }
    // The kind of the banner on show: a song's carries numbers that the test screen sends as they stand.
    QBGame::NotificationsManager::OnSongNotification(GetEdition())
        .Subscribe(this, [this](std::string, std::string, int, float, Engine::Ref<Engine::Sprite>) {
            m_Song = true;
            ++m_Delivered;
        });
    QBGame::NotificationsManager::OnCommonNotification(GetEdition())
        .Subscribe(this, [this](std::string, std::string, QBGame::EAppState, Engine::Ref<Engine::Sprite>) {
            m_Song = false;
            ++m_Delivered;
        });
}

void NotificationQueueNote::Update() {
    const Engine::Ref<QBGame::NotificationsManager> manager = QBGame::NotificationsManager::Instance(GetEdition());
    const std::size_t waiting = manager ? manager->QueuedCount() : 0;
    const bool showing = manager && manager->IsQueueRunning();
    if (m_Sent) {
        const std::size_t sent = m_Delivered + waiting - std::min(m_Delivered + waiting, m_WaitingAtStart);
        m_Sent->SetText(sent == 0 ? std::string() : fmt::format("Sent since the scene opened: {}", sent));
    }
    if (!m_Label) {
        return;
    }
    std::string note;
    if (waiting > 0) {
        note = fmt::format("{} more waiting, each once the one before has gone.", waiting);
    } else if (showing && !m_Song) {
        // The banner itself shows only over a screen that lets it: the note says that one is on its way.
        note = "A notification is on its way as a banner.";
    } else if (!showing) {
        note = m_Idle;
    }
    if (showing && m_Song) {
        note += (note.empty() ? "" : " ") + std::string(c_SongNote);
    }
    m_Label->SetText(note);
}

}  // namespace Gallery
