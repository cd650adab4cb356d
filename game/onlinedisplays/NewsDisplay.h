#pragma once

#include <optional>
#include <vector>

#include "engine/ui/canvas/RectTransform.h"
#include "game/onlinedisplays/IndividualNews.h"

namespace Quorvel {

/// Fills a list of news items from the backend's title news, appending after the items already there. A missing list
/// or item is logged. Nothing in the app uses it; content may. Main thread only.
class NewsDisplay {
public:
    static void Describe(Engine::TypeBuilder<NewsDisplay>& type);

    void Fill(const std::optional<std::vector<std::optional<TitleNewsItem>>>& news);

    Engine::Ref<IndividualNews> IndividualNewsPrefab;
    Engine::Ref<Engine::RectTransform> individualNewsParent;
};

}  // namespace Quorvel
