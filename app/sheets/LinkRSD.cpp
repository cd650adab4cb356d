#include "app/sheets/LinkRSD.h"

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

const Engine::Registered<LinkRSD> c_LinkRSDType("QBGame.LinkRSD");

struct LinkRSDStatics {
    std::map<ERegion, std::shared_ptr<LinkRSD>> regionToRSD;
    std::shared_ptr<LinkRSD> instance;
};

LinkRSDStatics& LinkRSDState() {
    return Engine::ProcessState<LinkRSDStatics>();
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
    LinkRSDState().regionToRSD.clear();
    FetchLinks();
    SetInstance(GetRegion());
    ZADidaz::RSD::RegisterOnPullSuccess(&LinkRSD::FetchLinks, true);
}

void LinkRSD::FetchLinks() {
    auto& table = LinkRSDState().regionToRSD;
    table.clear();
    for (const std::shared_ptr<LinkRSD>& row : ZADidaz::RSD::GetSheet<LinkRSD>("Links2024")) {
        if (table.contains(row->Region)) {
            Main::PopUpError("LinkRSD.FetchLinks() - Multiple Link instance detected: " + Engine::EnumName(row->Region),
                             std::nullopt);
            continue;
        }
        table.emplace(row->Region, row);
        Engine::Log::Info("fetch: " + Engine::EnumName(row->Region));
    }
}

ERegion LinkRSD::GetRegion() {
    const std::string currency = StoreRegion::Currency();
    if (currency == "AUD") {
        return ERegion::Australian;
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

void LinkRSD::SetInstance(ERegion region) {
    const auto& table = LinkRSDState().regionToRSD;
    const auto found = table.find(region);
    if (found == table.end()) {
        ZADidaz::QBLog::LogRed("LinkRSD.SetInstance(region) - Did not find region: " + Engine::EnumName(region));
        return;
    }
    LinkRSDState().instance = found->second;
}

std::shared_ptr<LinkRSD> LinkRSD::Instance() {
    if (!LinkRSDState().instance) {
        Init();
    }
    return LinkRSDState().instance;
}

}  // namespace QBGame
