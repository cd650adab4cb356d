/*
 * Gives the store links of the 2025 edition for one region, with the same flow as LinkRSD but its
 * own sheet and its own process state.
 */
#include "app/sheets/LinkRSD2025.h"

#include "app/sheets/RegionRows.h"
#include "app/sheets/StoreRegion.h"
#include "engine/core/object/ProcessState.h"
#include "framework/sheets/RSD.h"

namespace QBGame {
namespace {

const Engine::Registered<LinkRSD2025> c_LinkRSD2025Type("QBGame.LinkRSD2025");

RegionRows<LinkRSD2025>& LinkRSD2025State() {
    return Engine::ProcessState<RegionRows<LinkRSD2025>>();
}

}  // namespace

void LinkRSD2025::Describe(Engine::TypeBuilder<LinkRSD2025>& type) {
    type.Field("Region", &LinkRSD2025::Region);
    type.Field("StoreSwitchLink", &LinkRSD2025::StoreSwitchLink);
    type.Field("StorePlaystationLink", &LinkRSD2025::StorePlaystationLink);
    type.Field("StoreXboxLink", &LinkRSD2025::StoreXboxLink);
    type.Field("KAVRINWebSite", &LinkRSD2025::KAVRINWebSite);
}

void LinkRSD2025::Init() {
    // The rows come first, as the next line selects among them.
    FetchLinks();
    SetInstance(GetRegion());
    ZADidaz::RSD::RegisterOnPullSuccess(&LinkRSD2025::FetchLinks, true);
}

void LinkRSD2025::FetchLinks() {
    LinkRSD2025State().Fetch("Links2025", "LinkRSD2025");
}

ERegion LinkRSD2025::GetRegion() {
    // Passes true where LinkRSD passes false; a change to how regions are resolved has to consider
    // both calls.
    return StoreRegion::Region(true);
}

void LinkRSD2025::SetInstance(ERegion region) {
    LinkRSD2025State().Select(region, "LinkRSD2025");
}

std::shared_ptr<LinkRSD2025> LinkRSD2025::Instance() {
    // The first request fetches and selects, so callers need not run Init beforehand.
    if (!LinkRSD2025State().Current()) {
        Init();
    }
    return LinkRSD2025State().Current();
}

}  // namespace QBGame
