#pragma once

#include <cstdint>

#include "game/binding/links/LinkableString.h"
#include "game/progressscreens/FavoriteModePrefab.h"

namespace Quorvel {

/// The local-stage or main-stage tile of the player recap: the player's victories and podiums on that stage from the
/// shared-readable save, beside the stage mastery's icon. A 2025 main-stage tile shows its grey cover instead while
/// the device is offline. Main thread only.
class LocalMain : public FavoriteModePrefab {
public:
    enum class Stage : std::int32_t { Local = 0, Main = 1 };

    static void Describe(Engine::TypeBuilder<LocalMain>& type);

    /// `level` is not used.
    void RenderData(int level);

    Stage stage = Stage::Local;
    Link::LinkableString victoriesText;
    Link::LinkableString podiumsText;
    /// Never written.
    Link::LinkableString concertText;
    Engine::Ref<Engine::Image> MasteryIcon;
    /// 2025 only.
    Engine::Ref<Engine::GameObject> notConnectedGrey;
};

}  // namespace Quorvel
