#pragma once

#include "engine/scene/Behaviour.h"
#include "game/navigation/AutoNavigation.h"

namespace Quorvel {

/// Put beside a control, replaces the `AutoNavigation`'s settings for it: its origins and distance limits when it is
/// wired (its weights too when `overrideWeights` is set), and its origins when it is a candidate. UI thread only.
class AutoNavigationElement : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<AutoNavigationElement>& type);

    AutoNavigation::NavigationSettings navigationSettings = AutoNavigation::NavigationSettings::Default();
};

}  // namespace Quorvel
