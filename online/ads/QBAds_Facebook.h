#pragma once

#include <string>

#include "online/ads/QBAds_Base.h"

namespace QBGame::Services {

/// The adapter for a Facebook ad network. It talks to no network: it never becomes initialised and only logs.
class QBAds_Facebook : public QBAds_Base {
public:
    using QBAds_Base::OnEndAd;
    std::string GetNetworkId() const override { return "FacebookAds"; }
    bool IsInitialized() const override { return m_Initialized; }

protected:
    void OnEndAd(EAdResult result, bool rewarded) override;
};

}  // namespace QBGame::Services
