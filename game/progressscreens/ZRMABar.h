#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/ui/graphics/Text.h"
#include "game/progressscreens/ZRMAGift.h"

namespace Quorvel {

/// The season gift track of the player recap: one gift per step of the running season's mastery, ticked once the
/// saved progress reaches it, the last from the end template. Between seasons it shows 14 empty gifts and a ticked end
/// with the next-season panel; without the season configuration it shows the internet or server error instead. It
/// builds its gifts once, when it starts. Main thread only.
class ZRMABar : public Engine::Behaviour {
public:
    static constexpr int c_GiftsBetweenSeasons = 14;

    static void Describe(Engine::TypeBuilder<ZRMABar>& type);

    void Init();

    Engine::Ref<Engine::Transform> ZRMAGiftsZone;
    /// Not used.
    std::vector<Engine::Ref<ZRMAGift>> ZRMAGifts;
    Engine::Ref<Engine::GameObject> nextSeasonParent;
    Engine::Ref<Engine::Text> SeasonLabel;
    Engine::Ref<Engine::Text> nextSeasonLabel;
    Engine::Ref<ZRMAGift> giftPrefab;
    Engine::Ref<ZRMAGift> endPrefab;

protected:
    void Start() override { Init(); }

private:
    /// The steps and the progress of the running season's mastery; false when there is none.
    bool SeasonTrack(std::vector<float>& steps, float& progress) const;
    void AddGift(const Engine::Ref<ZRMAGift>& prefab, bool isCheck, float need, float previous, float current);
};

}  // namespace Quorvel
