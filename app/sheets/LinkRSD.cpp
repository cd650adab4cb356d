/*
 * Gives the store links of the 2024 edition for one region. Fetching and choosing are separate
 * steps on the same process state: Init fetches the rows, then selects the region's row, and
 * Instance does both on demand.
 */
#include "app/sheets/LinkRSD.h"

#include "app/sheets/RegionRows.h"
#include "app/sheets/StoreRegion.h"
#include "engine/core/object/ProcessState.h"
#include "framework/sheets/RSD.h"

namespace QBGame {
namespace {

const Engine::Registered<LinkRSD> c_LinkRSDType("QBGame.LinkRSD");

// The state is keyed by the row type, so this edition's rows and choice are separate from those of
// LinkRSD2025.
RegionRows<LinkRSD>& LinkRSDState() {
    return Engine::ProcessState<RegionRows<LinkRSD>>();
}

}  // namespace

void LinkRSD::Describe(Engine::TypeBuilder<LinkRSD>& type) {
    type.Field("Region", &LinkRSD::Region);
    type.Field("StoreSwitchLink", &LinkRSD::StoreSwitchLink);
    type.Field("StoreScarlettLink", &LinkRSD::StoreScarlettLink);
    type.Field("StorePS4Link", &LinkRSD::StorePS4Link);
    type.Field("StorePS5Link", &LinkRSD::StorePS5Link);
    type.Field("StoreXB1Link", &LinkRSD::StoreXB1Link);
    type.Field("StoreSwitchSubscribeLink", &LinkRSD::StoreSwitchSubscribeLink);
    type.Field("StoreScarlettSubscribeLink", &LinkRSD::StoreScarlettSubscribeLink);
    type.Field("StorePS4SubscribeLink", &LinkRSD::StorePS4SubscribeLink);
    type.Field("StorePS5SubscribeLink", &LinkRSD::StorePS5SubscribeLink);
    type.Field("StoreXB1SubscribeLink", &LinkRSD::StoreXB1SubscribeLink);
    type.Field("MicrophoneLink", &LinkRSD::MicrophoneLink);
    type.Field("SettingsKAVRINDescriptionLink", &LinkRSD::SettingsKAVRINDescriptionLink);
}

void LinkRSD::Init() {
    FetchLinks();
    SetInstance(GetRegion());
    // Only the fetch is registered, so a pull does not ask GetRegion again.
    ZADidaz::RSD::RegisterOnPullSuccess(&LinkRSD::FetchLinks, true);
}

void LinkRSD::FetchLinks() {
    LinkRSDState().Fetch("Links2024", "LinkRSD");
}

ERegion LinkRSD::GetRegion() {
    return StoreRegion::Region(false);
}

// Replaces the choice made by Init; a later Init selects by GetRegion again and overrides it.
void LinkRSD::SetInstance(ERegion region) {
    LinkRSDState().Select(region, "LinkRSD");
}

std::shared_ptr<LinkRSD> LinkRSD::Instance() {
    if (!LinkRSDState().Current()) {
        Init();
    }
    // Read again after Init, and still null if that left no row selected.
    return LinkRSDState().Current();
}

}  // namespace QBGame
