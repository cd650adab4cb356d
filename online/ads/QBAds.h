#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object/Edition.h"
#include "framework/object/QBObject.h"
#include "online/ads/EAdResult.h"
#include "online/ads/QBAds_Base.h"

namespace QBGame::Services {

/// The app's one entry for advertising: interstitial and rewarded videos with a result, and a banner, through the
/// first ad-network adapter of its list. This build registers no adapter, so a video is answered Failed at once and
/// the banner never shows. The edition's start adds one to the application object; each edition has its own list and
/// callbacks. Main thread only.
class QBAds : public ZADidaz::QBObject {
public:
    static constexpr const char* c_Tag = "QBAds";
    using Edition = Engine::Edition;
    using Adapters = std::vector<std::shared_ptr<QBAds_Base>>;

    static bool IsVideoReady(bool rewarded, Edition edition = Engine::CreationEdition());
    static void ShowVideo(QBAds_Base::EndAdDlg onEndAd, const std::string& context, bool rewarded,
                          Edition edition = Engine::CreationEdition());
    static bool IsShowingVideo(Edition edition = Engine::CreationEdition());
    static void ShowBanner(bool show, Edition edition = Engine::CreationEdition());
    static bool IsShowingBanner(Edition edition = Engine::CreationEdition());

    /// Raised after every video that ended.
    static std::function<void()>& OnWatchedAd(Edition edition = Engine::CreationEdition());
    /// Nothing raises it.
    static std::function<void(bool)>& OnShowBanner(Edition edition = Engine::CreationEdition());
    /// Empty in this build.
    static Adapters& List(Edition edition = Engine::CreationEdition());

    static void RaiseWatchedAd(Edition edition);
};

}  // namespace QBGame::Services
