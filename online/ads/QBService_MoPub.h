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
    Units Demo_BannerAdUnits{"0ac59b0996d947309c33f59d6676399f"};
    Units Demo_InterstitialAdUnits{"4f117153f5c24fa6a3a92b818a5eb630"};
    Units Demo_RewardedAdUnits{"8f000bd5e00246de9c789eed39ff6096", "98c29e015e7a4f20a0fc5c5e0b5bf3e3"};
    Units QB_BannerAdUnits{"b195f8dd8ded45fe847ad89ed1d016da"};
    Units QB_InterstitialAdUnits{"24534e1901884e398f1253216226017e"};
    Units QB_RewardedAdUnits{"920b6145fb1546cf8b5cf2ac34638bb7"};
};

}  // namespace QBGame::Services
