#pragma once

#include <functional>
#include <string>

#include "framework/object/QBObject.h"
#include "online/ads/EAdResult.h"

namespace QBGame::Services {

/// An ad network behind the advertising facade: at most one video at watch, whose end the network reports through
/// OnEndAd. The adapters of this build talk to no network, so none ever becomes initialised or loads an ad. Main
/// thread only.
class QBAds_Base : public ZADidaz::QBObject {
public:
    using EndAdDlg = std::function<void(EAdResult result)>;

    virtual bool IsInitialized() const { return m_Initialized; }
    /// The network's name for analytics.
    virtual std::string GetNetworkId() const = 0;

    bool IsVideoReady(bool rewarded) const;
    void ShowVideo(EndAdDlg onEndAd, const std::string& context, bool rewarded);
    /// Answers the callback with the reason when no video can start now.
    bool CanShowVideo(const EndAdDlg& onEndAd) const;
    bool IsShowingVideo() const { return IsInitialized() && m_OnEndAd != nullptr; }
    void ShowBanner(bool show);
    bool IsShowingBanner() const { return m_CurrentBannerState; }
    /// What the network reports at the end of a video; ignored while none is at watch.
    void OnEndAd(EAdResult result);

protected:
    virtual void StartAd(bool rewarded);
    /// The adapter's hook at the end of a video.
    virtual void OnEndAd(EAdResult result, bool rewarded) = 0;

    bool m_Initialized = false;
    EndAdDlg m_OnEndAd;
    std::string m_AdContext;
    bool m_RewardedAd = false;
    bool m_RewardedLoaded = false;
    bool m_InterstitialLoaded = false;
    bool m_BannerLoaded = false;
    bool m_WantedBannerState = false;
    bool m_CurrentBannerState = false;
};

}  // namespace QBGame::Services
