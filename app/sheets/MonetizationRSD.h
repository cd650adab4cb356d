#pragma once

#include <memory>

#include "framework/sheets/BaseRSD.h"

namespace QBGame {

/// The advert and rating rules: the one row of the sheet "Monetization". Main thread only.
class MonetizationRSD : public ZADidaz::BaseRSD {
public:
    static void Describe(Engine::TypeBuilder<MonetizationRSD>& type);

    static void Init();
    static void FetchMonetization();
    static std::shared_ptr<MonetizationRSD> Instance();

    /// Counts one more opportunity and answers whether the rate pop-up is due; never after "never ask again".
    static bool RateGame();
    static bool CanPlayAds();
    static bool CanShowBanner();
    /// Counts one more interstitial advert in the 2024 progression.
    static void PlayInterstitialAds();

    bool SkipAds = false;
    bool SkipBannerAds = false;
    int Reward_WatchAd = 0;
    float NoThanksTime = 0.0f;
    IntCell RateGameFrequency;
    int RateGameDefaultValue = 0;
    int RateGameStoreThreshold = 0;
};

}  // namespace QBGame
