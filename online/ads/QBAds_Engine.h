#pragma once

#include <string>

#include "online/ads/QBAds_Base.h"

namespace QBGame::Services {

/// The adapter for the host engine's ad network. It talks to no network: it never becomes initialised and only logs.
class QBAds_Engine : public QBAds_Base {
public:
    using QBAds_Base::OnEndAd;
    std::string GetNetworkId() const override { return "EngineAds"; }
    bool IsInitialized() const override { return m_Initialized; }

protected:
    void OnEndAd(EAdResult result, bool rewarded) override;
};

}  // namespace QBGame::Services
