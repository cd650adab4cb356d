#include "app/sheets/LinkRSD2025.h"

#include <map>

#include "app/main/Main.h"
#include "app/sheets/StoreRegion.h"
#include "engine/core/log/Log.h"
#include "engine/core/object/ProcessState.h"
#include "engine/core/reflection/Enum.h"
#include "framework/log/QBLog.h"
#include "framework/sheets/RSD.h"

namespace QBGame {
namespace {

const Engine::Registered<LinkRSD2025> c_LinkRSD2025Type("QBGame.LinkRSD2025");

struct LinkRSD2025Statics {
    std::map<ERegion, std::shared_ptr<LinkRSD2025>> regionToRSD;
    std::shared_ptr<LinkRSD2025> instance;
};

LinkRSD2025Statics& LinkRSD2025State() {
    return Engine::ProcessState<LinkRSD2025Statics>();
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
    LinkRSD2025State().regionToRSD.clear();
    FetchLinks();
    SetInstance(GetRegion());
    ZADidaz::RSD::RegisterOnPullSuccess(&LinkRSD2025::FetchLinks, true);
}

void LinkRSD2025::FetchLinks() {
    auto& table = LinkRSD2025State().regionToRSD;
    table.clear();
    for (const std::shared_ptr<LinkRSD2025>& row : ZADidaz::RSD::GetSheet<LinkRSD2025>("Links2025")) {
        if (table.contains(row->Region)) {
            Main::PopUpError(
                "LinkRSD2025.FetchLinks() - Multiple Link instance detected: " + Engine::EnumName(row->Region),
                std::nullopt);
            continue;
        }
        table.emplace(row->Region, row);
        Engine::Log::Info("fetch: " + Engine::EnumName(row->Region));
    }
}

ERegion LinkRSD2025::GetRegion() {
    const std::string currency = StoreRegion::Currency();
    if (currency == "AUD") {
        return ERegion::Australian;
    }
    if (currency == "GBP") {
        return ERegion::UnitedKingdom;
    }
    const std::string country = StoreRegion::Country();
    if (country == "FR") {
        return ERegion::French;
    }
    if (country == "ES") {
        return ERegion::Spanish;
    }
    if (country == "DE") {
        return ERegion::German;
    }
    return ERegion::International;
}

void LinkRSD2025::SetInstance(ERegion region) {
    const auto& table = LinkRSD2025State().regionToRSD;
    const auto found = table.find(region);
    if (found == table.end()) {
        ZADidaz::QBLog::LogRed("LinkRSD2025.SetInstance(region) - Did not find region: " + Engine::EnumName(region));
        return;
    }
    LinkRSD2025State().instance = found->second;
}

std::shared_ptr<LinkRSD2025> LinkRSD2025::Instance() {
    if (!LinkRSD2025State().instance) {
        Init();
    }
    return LinkRSD2025State().instance;
}

}  // namespace QBGame
