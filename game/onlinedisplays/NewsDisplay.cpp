/*
 * Creates one item per piece of news under the parent and keeps the list's order. Earlier items
 * are neither tracked nor removed, so filling twice shows both lists.
 */
#include "game/onlinedisplays/NewsDisplay.h"

#include <string>

#include "engine/core/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"

namespace Quorvel {

void NewsDisplay::Describe(Engine::TypeBuilder<NewsDisplay>& type) {
    type.Field("IndividualNewsPrefab", &NewsDisplay::IndividualNewsPrefab);
    type.Field("individualNewsParent", &NewsDisplay::individualNewsParent);
}

void NewsDisplay::Fill(const std::optional<std::vector<std::optional<TitleNewsItem>>>& news) {
    // Only an absent list is an error; an empty one logs a count of 0 and creates nothing.
    if (!news) {
        Engine::Log::Error("[NewsDisplay].Fill Received null List of news, shouldn't happen");
        return;
    }
    Engine::Log::Info("Received " + std::to_string(news->size()) + " news.");
    for (const std::optional<TitleNewsItem>& item : *news) {
        if (!item) {
            Engine::Log::Error("[NewsDisplay].Fill Received null news data, shouldn't happen");
            // Skips just this item, so one absent entry does not cost the rest of the list.
            continue;
        }
        const Engine::Ref<IndividualNews> row = Engine::Instantiate(IndividualNewsPrefab, individualNewsParent.Get());
        row->GetGameObject()->SetActive(true);
        // Placing each new item last makes the display follow the list's order.
        row->GetTransform()->SetAsLastSibling();
        row->Fill(*item);
    }
}

}  // namespace Quorvel
