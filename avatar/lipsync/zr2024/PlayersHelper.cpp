/*
 * Fills a row of avatar items from the guest profiles. Init goes through the slots once and either
 * gives an item its guest's picture or hides it, so it has to be called again when players or
 * guests change.
 */
#include "avatar/lipsync/zr2024/PlayersHelper.h"

#include "app/globals/zr2024/GameGlobals.h"
#include "avatar/components/AvatarItem.h"
#include "avatar/profiles/zr2024/ProfileManager.h"
#include "engine/core/reflection/TypeOf.h"
#include "engine/graphics/textures/Texture2D.h"

namespace Quorvel::ZR2024 {
namespace {

const Engine::Registered<PlayersHelper> c_PlayersHelperType("ZR2024.Quorvel.PlayersHelper");

}  // namespace

void PlayersHelper::Describe(Engine::TypeBuilder<PlayersHelper>& type) {
    type.Field("guestsAvatars", &PlayersHelper::guestsAvatars);
    type.Method("Init", &PlayersHelper::Init);
}

void PlayersHelper::Init() {
    const int players = ::ZR2024::QBGame::GameGlobals::NumTotalPlayers();
    const ProfileManager* manager = ProfileManager::Instance();
    // Static, so the reference below can bind to an empty list that outlives the call, without
    // copying the manager's list.
    static const std::vector<std::shared_ptr<Profile>> c_NoGuests;
    const std::vector<std::shared_ptr<Profile>>& guests = manager ? manager->AllGuestsProfiles() : c_NoGuests;
    for (std::size_t slot = 0; slot < guestsAvatars.size(); ++slot) {
        const Engine::Ref<Quorvel::AvatarItem>& item = guestsAvatars[slot];
        if (!item) {
            continue;
        }
        // With 3 players slots 0 and 1 are in use, and slot 2 is hidden because 2 + 1 is not below
        // 3.
        const bool plays = static_cast<int>(slot) + 1 < players;
        if (plays && slot < guests.size() && guests[slot]) {
            item->Init(guests[slot]->AvatarTexture().Get());
        } else {
            item->Hide();
        }
    }
}

}  // namespace Quorvel::ZR2024
