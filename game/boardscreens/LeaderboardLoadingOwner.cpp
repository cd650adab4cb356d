/*
 * The base only stores the count; an override has to store it too, because GetLoadingCounter reads
 * the field that rows add to.
 */
#include "game/boardscreens/LeaderboardLoadingOwner.h"

namespace Quorvel {
namespace {

const Engine::Registered<LeaderboardLoadingOwner> c_LeaderboardLoadingOwnerType("Quorvel.LeaderboardLoadingOwner");

}  // namespace

void LeaderboardLoadingOwner::Describe(Engine::TypeBuilder<LeaderboardLoadingOwner>& type) {
    type.Field("loadingCounter", &LeaderboardLoadingOwner::loadingCounter);
}

void LeaderboardLoadingOwner::UpdateLoadingMask(int counter) {
    loadingCounter = counter;
}

}  // namespace Quorvel
