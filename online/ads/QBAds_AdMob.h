#pragma once

#include <string>

#include "online/ads/QBAds_Base.h"

namespace QBGame::Services {

/// The adapter for an AdMob ad network. It talks to no network: it never becomes initialised and only logs.
class QBAds_AdMob : public QBAds_Base {
public:
    using QBAds_Base::OnEndAd;
    std::string GetNetworkId() const override { return "AdMob"; }

protected:
    void OnEndAd(EAdResult result, bool rewarded) override;
};

}  // namespace QBGame::Services
