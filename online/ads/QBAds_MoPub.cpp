/*
 * Logs the start and the end of a MoPub video within the course that QBAds_Base sets.
 */
#include "online/ads/QBAds_MoPub.h"

#include "framework/log/QBLog.h"
#include "online/ads/QBAds.h"

namespace QBGame::Services {

void QBAds_MoPub::StartAd(bool rewarded) {
    // Without the base call the loaded flag would stay set and the same video would still count as
    // ready.
    QBAds_Base::StartAd(rewarded);
    ZADidaz::QBLog::Log(QBAds::c_Tag,
                        std::string("QBAds_MoPub.StartAd() - rewarded: ") + (rewarded ? "True" : "False"));
}

void QBAds_MoPub::OnEndAd(EAdResult, bool rewarded) {
    ZADidaz::QBLog::Log(QBAds::c_Tag,
                        std::string("QBAds_MoPub.OnEndAd() - rewarded: ") + (rewarded ? "True" : "False"));
}

}  // namespace QBGame::Services
