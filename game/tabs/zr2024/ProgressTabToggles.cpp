/*
 * Moves the progress screen's selected index and switches on the toggle found there. Next and
 * Previous go through SelectIndex, which shares TabToggles::Wrap but asks no tab whether switching
 * is allowed.
 */
#include "game/tabs/zr2024/ProgressTabToggles.h"

#include "game/progressscreens/zr2024/ProgressTabToggle.h"
#include "game/tabs/zr2024/TabToggles.h"

namespace Quorvel::ZR2024 {
namespace {

const Engine::Registered<ProgressTabToggles> c_ProgressTabTogglesType("ZR2024.ProgressTabToggles");

}  // namespace

void ProgressTabToggles::Describe(Engine::TypeBuilder<ProgressTabToggles>& type) {
    type.Field("tabToggles", &ProgressTabToggles::tabToggles);
    type.Field("selectedIndex", &ProgressTabToggles::selectedIndex);
    type.Method("SelectIndex", &ProgressTabToggles::SelectIndex);
    type.Method("Next", &ProgressTabToggles::Next);
    type.Method("Previous", &ProgressTabToggles::Previous);
}

void ProgressTabToggles::SelectIndex(int i) {
    selectedIndex = TabToggles::Wrap(i, static_cast<int>(tabToggles.size()));
    // Needed for an empty list, where Wrap turns 0 into 0 and -1 into -1, neither a valid index.
    if (selectedIndex < 0 || selectedIndex >= static_cast<int>(tabToggles.size())) {
        return;
    }
    if (const Engine::Ref<ProgressTabToggle>& tab = tabToggles[static_cast<std::size_t>(selectedIndex)]) {
        tab->SetIsOn(true);
    }
}

}  // namespace Quorvel::ZR2024
