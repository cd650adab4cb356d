/*
 * Adds the Ohayoo adapter's log line at a video's end; analytics and the caller's callback are
 * left to QBAds_Base.
 */
#include "online/ads/QBAds_Ohayoo.h"

#include "framework/log/QBLog.h"
#include "online/ads/QBAds.h"

namespace QBGame::Services {

void QBAds_Ohayoo::OnEndAd(EAdResult, bool rewarded) {
    ZADidaz::QBLog::Log(QBAds::c_Tag,
                        std::string("QBAds_Ohayoo.OnEndAd() - rewarded: ") + (rewarded ? "True" : "False"));
}

}  // namespace QBGame::Services
