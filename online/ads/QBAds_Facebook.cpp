/*
 * Writes one log line when a Facebook video ends, after QBAds_Base has told analytics of a skip or
 * completion.
 */
#include "online/ads/QBAds_Facebook.h"

#include "framework/log/QBLog.h"
#include "online/ads/QBAds.h"

namespace QBGame::Services {

void QBAds_Facebook::OnEndAd(EAdResult, bool rewarded) {
    ZADidaz::QBLog::Log(QBAds::c_Tag,
                        std::string("QBAds_Facebook.OnEndAd() - rewarded: ") + (rewarded ? "True" : "False"));
}

}  // namespace QBGame::Services
