#pragma once

#include <memory>
#include <string>

#include "app/sheets/SheetEnums.h"
#include "framework/sheets/BaseRSD.h"

namespace QBGame {

/// The store pages of the 2024 edition, per region: the sheet "Links2024". The row of the phone's region is chosen
/// once, at Init. Main thread only.
class LinkRSD : public ZADidaz::BaseRSD {
public:
    static void Describe(Engine::TypeBuilder<LinkRSD>& type);

    static void Init();
    /// A second row of a region raises the error pop-up; the first one stays.
    static void FetchLinks();
    /// From the currency first, then from the two-letter region.
    static ERegion GetRegion();
    static void SetInstance(ERegion region);
    static std::shared_ptr<LinkRSD> Instance();

    ERegion Region = ERegion::International;
    std::string StoreSwitchLink;
    std::string StoreScarlettLink;
    std::string StorePS4Link;
    std::string StorePS5Link;
    std::string StoreXB1Link;
    std::string StoreSwitchSubscribeLink;
    std::string StoreScarlettSubscribeLink;
    std::string StorePS4SubscribeLink;
    std::string StorePS5SubscribeLink;
    std::string StoreXB1SubscribeLink;
    std::string MicrophoneLink;
    std::string SettingsKAVRINDescriptionLink;
};

}  // namespace QBGame
