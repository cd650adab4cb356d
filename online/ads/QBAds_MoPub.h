#pragma once

#include <string>

#include "online/ads/QBAds_Base.h"

namespace QBGame::Services {

/// The adapter for a MoPub ad network. It talks to no network: it never becomes initialised and only logs.
class QBAds_MoPub : public QBAds_Base {
public:
    using QBAds_Base::OnEndAd;
    std::string GetNetworkId() const override { return "MoPub"; }
    /// Nothing to ask for without a network.
    void AttemptAdsRequest() {}

protected:
    void StartAd(bool rewarded) override;
    void OnEndAd(EAdResult result, bool rewarded) override;
};

}  // namespace QBGame::Services
