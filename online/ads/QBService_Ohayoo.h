#pragma once

#include <string>

#include "engine/core/reflection/TypeBuilder.h"
#include "framework/object/QBBehaviour.h"

namespace QBGame::Services {

/// The Ohayoo network's user and ad unit identifiers, which nothing sets in this build. Main thread only.
class QBService_Ohayoo : public ZADidaz::QBBehaviour {
public:
    static void Describe(Engine::TypeBuilder<QBService_Ohayoo>& type);

    static std::string& OpenUserId();
    static std::string& BannerAdUnit();
    static std::string& InterstitialAdUnit();
    static std::string& RewardedAdUnit();
};

}  // namespace QBGame::Services
