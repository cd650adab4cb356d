/*
 * Answers whether ads and banners may be shown and whether a rating request is due, from the first
 * row of the sheet "Monetization". The row is fetched on demand and kept in process state, while
 * the rating count goes through MainSave.
 */
#include "app/sheets/MonetizationRSD.h"

#include <algorithm>

#include "app/save/MainSave.h"
#include "engine/core/device/Device.h"
#include "engine/core/object/ProcessState.h"
#include "framework/sheets/RSD.h"

namespace QBGame {
namespace {

const Engine::Registered<MonetizationRSD> c_MonetizationRSDType("QBGame.MonetizationRSD");

struct MonetizationStatics {
    std::shared_ptr<MonetizationRSD> instance;
    int interstitialAds = 0;
};

MonetizationStatics& Monetization() {
    return Engine::ProcessState<MonetizationStatics>();
}

}  // namespace

void MonetizationRSD::Describe(Engine::TypeBuilder<MonetizationRSD>& type) {
    type.Field("SkipAds", &MonetizationRSD::SkipAds);
    type.Field("SkipBannerAds", &MonetizationRSD::SkipBannerAds);
    type.Field("Reward_WatchAd", &MonetizationRSD::Reward_WatchAd);
    type.Field("NoThanksTime", &MonetizationRSD::NoThanksTime);
    type.Field("RateGameFrequency", &MonetizationRSD::RateGameFrequency);
    type.Field("RateGameDefaultValue", &MonetizationRSD::RateGameDefaultValue);
    type.Field("RateGameStoreThreshold", &MonetizationRSD::RateGameStoreThreshold);
}

void MonetizationRSD::Init() {
    FetchMonetization();
    ZADidaz::RSD::RegisterOnPullSuccess(&MonetizationRSD::FetchMonetization, true);
}

void MonetizationRSD::FetchMonetization() {
    const auto rows = ZADidaz::RSD::GetSheet<MonetizationRSD>("Monetization");
    if (!rows.empty()) {
        // Skipped for an empty sheet, so the previous row stays in use.
        Monetization().instance = rows.front();
    }
}

std::shared_ptr<MonetizationRSD> MonetizationRSD::Instance() {
    if (!Monetization().instance) {
        Init();
    }
    return Monetization().instance;
}

bool MonetizationRSD::RateGame() {
    // -1 switches the requests off. It must be caught before the increment, which would turn it
    // into 0 and start the count again.
    if (MainSave::Rate() == -1) {
        return false;
    }
    const int rate = MainSave::Rate() + 1;
    // Counted before the row is looked up, so a call counts even when there is no row or no
    // frequency list.
    MainSave::SetRate(rate);
    const std::shared_ptr<MonetizationRSD> row = Instance();
    if (!row || !row->RateGameFrequency) {
        return false;
    }
    const std::vector<int>& due = *row->RateGameFrequency;
    // Due only on an exact match: with a list of 3 and 10, a stored 2 becomes 3 and gives true,
    // and the next call, at 4, gives false.
    return std::find(due.begin(), due.end(), rate) != due.end();
}

bool MonetizationRSD::CanPlayAds() {
    const std::shared_ptr<MonetizationRSD> row = Instance();
    // A missing row allows ads, whereas CanShowBanner treats a missing row as a no.
    return !row || !row->SkipAds;
}

bool MonetizationRSD::CanShowBanner() {
    if (Engine::Device::Profile().IsEditor) {
        return false;
    }
    const std::shared_ptr<MonetizationRSD> row = Instance();
    return row && !row->SkipBannerAds;
}

void MonetizationRSD::PlayInterstitialAds() {
    // Does not consult CanPlayAds, so a caller that honours SkipAds has to ask it first.
    ++Monetization().interstitialAds;
}

}  // namespace QBGame
