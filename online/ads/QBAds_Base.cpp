/*
 * Runs one video from request to end for the network adapter that derives from it. ShowVideo
 * passes the checks of CanShowVideo, stores the callback and starts the ad. The one-argument
 * OnEndAd later reports a skip or a completion to analytics, calls the adapter's hook and answers
 * the caller. The stored callback doubles as the mark that a video is at watch.
 */
#include "online/ads/QBAds_Base.h"

#include "engine/core/device/Device.h"
#include "framework/log/QBLog.h"
#include "online/ads/QBAds.h"
#include "online/analytics/QBAnalytics.h"

namespace QBGame::Services {
namespace {

using ZADidaz::QBLog;

void Answer(const QBAds_Base::EndAdDlg& onEndAd, EAdResult result) {
    if (onEndAd) {
        onEndAd(result);
    }
}

}  // namespace

bool QBAds_Base::IsVideoReady(bool rewarded) const {
    return IsInitialized() && (rewarded ? m_RewardedLoaded : m_InterstitialLoaded);
}

bool QBAds_Base::CanShowVideo(const EndAdDlg& onEndAd) const {
    // The first reason that applies wins: offline and not initialised gives Failed_NoInternet.
    if (Engine::Device::Profile().Reachability == Engine::NetworkReachability::NotReachable) {
        Answer(onEndAd, EAdResult::Failed_NoInternet);
        return false;
    }
    if (!IsInitialized()) {
        Answer(onEndAd, EAdResult::Failed_NotInitialized);
        return false;
    }
    if (m_OnEndAd) {
        QBLog::Log("Error", "QBAds_Base.CanShowVideo() failed - an ad is already at watch");
        Answer(onEndAd, EAdResult::Failed_AlreadyPlayingAd);
        return false;
    }
    return true;
}

void QBAds_Base::ShowVideo(EndAdDlg onEndAd, const std::string& context, bool rewarded) {
    if (!CanShowVideo(onEndAd)) {
        return;
    }
    if (IsVideoReady(rewarded)) {
        // Stored before StartAd, because OnEndAd drops a report that finds no callback here.
        m_OnEndAd = std::move(onEndAd);
        m_AdContext = context;
        m_RewardedAd = rewarded;
        QBLog::Log(QBAds::c_Tag, std::string("QBAds_Base.ShowVideo() - rewarded: ") + (rewarded ? "True" : "False"));
        QBAnalytics::AdStart(rewarded, context, GetNetworkId());
        StartAd(rewarded);
    } else {
        QBLog::Log(QBAds::c_Tag, "QBAds_Base.ShowVideo() failed - video is not ready");
        Answer(onEndAd, EAdResult::Failed_NotReady);
    }
}

void QBAds_Base::StartAd(bool rewarded) {
    if (rewarded) {
        // Starting uses up the loaded video, so IsVideoReady turns false for this kind until the
        // flag is set again.
        m_RewardedLoaded = false;
    } else {
        m_InterstitialLoaded = false;
    }
}

void QBAds_Base::ShowBanner(bool show) {
    m_WantedBannerState = show;
    if (show) {
        // The line names one network, whichever adapter runs.
        QBLog::Log(QBAds::c_Tag, "QBAds_Facebook.ShowBanner(True)");
    }
}

void QBAds_Base::OnEndAd(EAdResult result) {
    if (!m_OnEndAd) {
        return;
    }
    if (result == EAdResult::Skipped) {
        QBAnalytics::AdSkip(m_RewardedAd, m_AdContext, GetNetworkId());
    } else if (result == EAdResult::Finished) {
        QBAnalytics::AdComplete(m_RewardedAd, m_AdContext, GetNetworkId());
    }
    // Analytics and the hook come before the callback, since a video started from it overwrites
    // m_RewardedAd and m_AdContext.
    OnEndAd(result, m_RewardedAd);
    // The facade is free for the next video before the caller hears of this one.
    const EndAdDlg callback = std::exchange(m_OnEndAd, nullptr);
    // Cleared before the callback, or the context of a video started from it would be lost.
    m_AdContext.clear();
    callback(result);
    QBAds::RaiseWatchedAd(GetEdition());
}

}  // namespace QBGame::Services
