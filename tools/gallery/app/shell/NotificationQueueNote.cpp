#include "tools/gallery/app/shell/NotificationQueueNote.h"

#include <fmt/format.h>

#include "app/banner/NotificationsManager.h"

namespace Gallery {
namespace {

const Engine::Registered<NotificationQueueNote> c_NotificationQueueNoteType;

}  // namespace

void NotificationQueueNote::Describe(Engine::TypeBuilder<NotificationQueueNote>& type) {
    type.Field("label", &NotificationQueueNote::m_Label);
}

void NotificationQueueNote::Update() {
    if (!m_Label) {
        return;
    }
    const Engine::Ref<QBGame::NotificationsManager> manager = QBGame::NotificationsManager::Instance(GetEdition());
    const std::size_t waiting = manager ? manager->QueuedCount() : 0;
    m_Label->SetText(waiting == 0 ? std::string("Each notification shows as a banner, one after another")
                                  : fmt::format("{} more waiting: each shows once the one before has gone", waiting));
}

}  // namespace Gallery
