#pragma once

#include <string>
#include <vector>

#include "engine/core/reflection/TypeBuilder.h"
#include "framework/object/QBBehaviour.h"

namespace QBGame::Services {

/// The MoPub network's ad unit identifiers: the demonstration set or the title's own, chosen by the setup when the
/// component starts. Nothing in the app refers to it. Main thread only.
class QBService_MoPub : public ZADidaz::QBBehaviour {
public:
    enum class ESetup { QB = 0, Demo = 1 };
    using Units = std::vector<std::string>;

    static void Describe(Engine::TypeBuilder<QBService_MoPub>& type);

    static Units& BannerAdUnits();
    static Units& InterstitialAdUnits();
    static Units& RewardedAdUnits();

protected:
    void Awake() override;

private:
    ESetup m_Setup = ESetup::QB;
    Units Demo_BannerAdUnits{"3440d81402ac3f651b83d2b305461e16"};
    Units Demo_InterstitialAdUnits{"72a2453cd48858f51b83d6bc7f501c9f"};
    Units Demo_RewardedAdUnits{"fda5a47ff801406a65e4872c6a3b7d29", "3bbf3e1758eb40293f2e84db90d5d0ee"};
    Units QB_BannerAdUnits{"abce70b3be96a43e834580bc28340f9d"};
    Units QB_InterstitialAdUnits{"f46d19ee5defaf5927a4df60638419e3"};
    Units QB_RewardedAdUnits{"1c7a832cafe2c71e45f6bbd0fb530e13"};
};

}  // namespace QBGame::Services
