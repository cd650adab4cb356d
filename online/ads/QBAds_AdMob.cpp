/*
 * Logs the end of an AdMob video, rewarded or not; QBAds_Base calls this before it answers the
 * caller.
 */
#include "online/ads/QBAds_AdMob.h"

#include "framework/log/QBLog.h"
#include "online/ads/QBAds.h"

namespace QBGame::Services {

void QBAds_AdMob::OnEndAd(EAdResult, bool rewarded) {
    ZADidaz::QBLog::Log(QBAds::c_Tag,
                        std::string("QBAds_AdMob.OnEndAd() - rewarded: ") + (rewarded ? "True" : "False"));
}

}  // namespace QBGame::Services
