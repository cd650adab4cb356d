#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"

namespace Quorvel::ZR2024 {

class TabToggle;

/// A group of 2024 tabs with one selected, moved with wrap-around: past the last comes the first. `Next` and
/// `Previous` wait while the selected tab forbids switching (its stages cross-fading). Main thread only.
class TabToggles : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<TabToggles>& type);

    /// i at or past the count gives 0, below 0 the last.
    static int Wrap(int i, int count);

    void SelectIndex(int i);
    void SelectDefault() { SelectIndex(0); }
    void Next();
    void Previous();
    /// Moves the index without switching a toggle.
    void SetSelectIndex(int i);
    /// Throws `std::invalid_argument` for a tab that is not in the group.
    int GetTabToggleIndex(const TabToggle& tab) const;

    std::vector<Engine::Ref<TabToggle>> tabToggles;
    int selectedIndex = 0;

private:
    bool CanSwitch() const;
};

}  // namespace Quorvel::ZR2024
