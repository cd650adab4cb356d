/*
 * Holds four strings for each edition and hands them out by reference, so a caller both reads and
 * sets them through the same method. The getters go straight to OhayooState and need no component.
 * Each call takes the edition from CreationEdition at that moment, so a kept reference does not
 * follow a later change of edition.
 */
#include "online/ads/QBService_Ohayoo.h"

#include "engine/core/object/ProcessState.h"

namespace QBGame::Services {
namespace {

const Engine::Registered<QBService_Ohayoo> c_QBServiceOhayooType;

struct OhayooStatics {
    std::string openUserId;
    std::string banner;
    std::string interstitial;
    std::string rewarded;
};

OhayooStatics& OhayooState() {
    return Engine::ProcessState<Engine::PerEdition<OhayooStatics>>()[Engine::CreationEdition()];
}

}  // namespace

void QBService_Ohayoo::Describe(Engine::TypeBuilder<QBService_Ohayoo>&) {}

std::string& QBService_Ohayoo::OpenUserId() {
    return OhayooState().openUserId;
}

std::string& QBService_Ohayoo::BannerAdUnit() {
    return OhayooState().banner;
}

std::string& QBService_Ohayoo::InterstitialAdUnit() {
    return OhayooState().interstitial;
}

std::string& QBService_Ohayoo::RewardedAdUnit() {
    return OhayooState().rewarded;
}

}  // namespace QBGame::Services
