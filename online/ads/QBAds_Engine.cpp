/*
 * Logs whether the ended video of the host engine's network was rewarded; the result itself is
 * left to QBAds_Base.
 */
#include "online/ads/QBAds_Engine.h"

#include "framework/log/QBLog.h"
#include "online/ads/QBAds.h"

namespace QBGame::Services {

void QBAds_Engine::OnEndAd(EAdResult, bool rewarded) {
    ZADidaz::QBLog::Log(QBAds::c_Tag,
                        std::string("QBAds_Engine.OnEndAd() - rewarded: ") + (rewarded ? "True" : "False"));
}

}  // namespace QBGame::Services
