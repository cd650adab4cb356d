#include "tools/gallery/app/shell/NotificationQueueNote.h"

#include <fmt/format.h>

#include "app/banner/NotificationsManager.h"

namespace Gallery {
namespace {

const Engine::Registered<NotificationQueueNote> c_NotificationQueueNoteType;

}  // namespace

void NotificationQueueNote::Describe(Engine::TypeBuilder<NotificationQueueNote>& type) {
    type.Field("label", &NotificationQueueNote::m_Label);
    type.Field("idle", &NotificationQueueNote::m_Idle);
}

void NotificationQueueNote::Update() {
    if (!m_Label) {
        return;
    }
    const Engine::Ref<QBGame::NotificationsManager> manager = QBGame::NotificationsManager::Instance(GetEdition());
    const std::size_t waiting = manager ? manager->QueuedCount() : 0;
    const bool showing = manager && manager->IsQueueRunning();
    if (waiting > 0) {
        m_Label->SetText(fmt::format("{} more waiting: each shows once the one before has gone", waiting));
    } else if (showing) {
        // The banner itself shows only over a screen that lets it: the note says that one is on its way.
        m_Label->SetText("A notification is on its way as a banner");
    } else {
        m_Label->SetText(m_Idle);
    }
}

}  // namespace Gallery
