/*
 * Forwards advertising requests to the first adapter of the edition's list and keeps the two
 * callbacks that the rest of the app can hook into. Everything lives in one AdsStatics for each
 * edition, so the static methods need no QBAds object. Requests go to the front adapter alone,
 * while the two IsShowing queries ask the whole list.
 */
#include "online/ads/QBAds.h"

#include <algorithm>

#include "app/sheets/MonetizationRSD.h"
#include "engine/core/object/ProcessState.h"

namespace QBGame::Services {
namespace {

struct AdsStatics {
    QBAds::Adapters adapters;
    std::function<void()> onWatchedAd;
    std::function<void(bool)> onShowBanner;
};

AdsStatics& AdsState(Engine::Edition edition) {
    return Engine::ProcessState<Engine::PerEdition<AdsStatics>>()[edition];
}

}  // namespace

QBAds::Adapters& QBAds::List(Edition edition) {
    return AdsState(edition).adapters;
}

std::function<void()>& QBAds::OnWatchedAd(Edition edition) {
    return AdsState(edition).onWatchedAd;
}

std::function<void(bool)>& QBAds::OnShowBanner(Edition edition) {
    return AdsState(edition).onShowBanner;
}

void QBAds::RaiseWatchedAd(Edition edition) {
    if (const auto& watched = AdsState(edition).onWatchedAd) {
        watched();
    }
}

bool QBAds::IsVideoReady(bool rewarded, Edition edition) {
    const Adapters& adapters = List(edition);
    return !adapters.empty() && adapters.front()->IsVideoReady(rewarded);
}

void QBAds::ShowVideo(QBAds_Base::EndAdDlg onEndAd, const std::string& context, bool rewarded, Edition edition) {
    const Adapters& adapters = List(edition);
    if (!adapters.empty()) {
        adapters.front()->ShowVideo(std::move(onEndAd), context, rewarded);
    } else if (onEndAd) {
        // With no adapter the answer comes before ShowVideo returns, so the caller must be ready
        // for its callback during the call.
        onEndAd(EAdResult::Failed);
    }
}

bool QBAds::IsShowingVideo(Edition edition) {
    return std::ranges::any_of(List(edition), [](const auto& adapter) { return adapter->IsShowingVideo(); });
}

void QBAds::ShowBanner(bool show, Edition edition) {
    // Only showing is subject to the sheet; hiding passes, so a banner can still be taken down
    // once CanShowBanner says no.
    if (show && !MonetizationRSD::CanShowBanner()) {
        return;
    }
    const Adapters& adapters = List(edition);
    if (!adapters.empty()) {
        adapters.front()->ShowBanner(show);
    }
}

bool QBAds::IsShowingBanner(Edition edition) {
    return std::ranges::any_of(List(edition), [](const auto& adapter) { return adapter->IsShowingBanner(); });
}

}  // namespace QBGame::Services
