/*
 * Fills the edition's three ad unit lists when the component awakes. Awake picks one set by
 * m_Setup and copies it into MoPubState, where the static getters find it without a component. The
 * lists start out empty, and a change of m_Setup after Awake does not reach them.
 */
#include "online/ads/QBService_MoPub.h"

#include "engine/core/object/ProcessState.h"

namespace QBGame::Services {
namespace {

const Engine::Registered<QBService_MoPub> c_QBServiceMoPubType;

struct MoPubStatics {
    QBService_MoPub::Units banner;
    QBService_MoPub::Units interstitial;
    QBService_MoPub::Units rewarded;
};

MoPubStatics& MoPubState() {
    return Engine::ProcessState<Engine::PerEdition<MoPubStatics>>()[Engine::CreationEdition()];
}

}  // namespace

void QBService_MoPub::Describe(Engine::TypeBuilder<QBService_MoPub>& type) {
    // The setup alone is described; the unit lists stay as the header initialises them.
    type.Field("m_Setup", &QBService_MoPub::m_Setup);
}

QBService_MoPub::Units& QBService_MoPub::BannerAdUnits() {
    return MoPubState().banner;
}

QBService_MoPub::Units& QBService_MoPub::InterstitialAdUnits() {
    return MoPubState().interstitial;
}

QBService_MoPub::Units& QBService_MoPub::RewardedAdUnits() {
    return MoPubState().rewarded;
}

void QBService_MoPub::Awake() {
    QBBehaviour::Awake();
    const bool demo = m_Setup == ESetup::Demo;
    BannerAdUnits() = demo ? Demo_BannerAdUnits : QB_BannerAdUnits;
    InterstitialAdUnits() = demo ? Demo_InterstitialAdUnits : QB_InterstitialAdUnits;
    // The demonstration set has two rewarded units and the title's own has one, so the list's
    // length depends on the setup.
    RewardedAdUnits() = demo ? Demo_RewardedAdUnits : QB_RewardedAdUnits;
}

}  // namespace QBGame::Services
