#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"

namespace Quorvel::ZR2024 {

class ProgressTabToggle;

/// The tab toggles of the 2024 progress screen, one switched on at a time, moved with wrap-around. Main thread only.
class ProgressTabToggles : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<ProgressTabToggles>& type);

    void SelectIndex(int i);
    void SelectDefault() { SelectIndex(0); }
    void Next() { SelectIndex(selectedIndex + 1); }
    void Previous() { SelectIndex(selectedIndex - 1); }

    std::vector<Engine::Ref<ProgressTabToggle>> tabToggles;
    int selectedIndex = 0;
};

}  // namespace Quorvel::ZR2024
