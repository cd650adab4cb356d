/*
 * Prefers the given user name for the player's own row and otherwise translates a term.
 */
#include "game/boardscreens/OwnRowName.h"

#include "engine/content/terms/Terms.h"

namespace Quorvel {

std::string OwnRowName(const std::string& userName) {
    if (!userName.empty()) {
        return userName;
    }
    return Engine::Terms::Translate("Leaderboard/You");
}

}  // namespace Quorvel
