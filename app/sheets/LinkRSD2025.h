#pragma once

#include <memory>
#include <string>

#include "app/sheets/SheetEnums.h"
#include "framework/sheets/BaseRSD.h"

namespace QBGame {

/// The store pages of the 2025 edition, per region: the sheet "Links2025". The row of the phone's region is chosen
/// once, at Init. Main thread only.
class LinkRSD2025 : public ZADidaz::BaseRSD {
public:
    static void Describe(Engine::TypeBuilder<LinkRSD2025>& type);

    static void Init();
    /// A second row of a region raises the error pop-up; the first one stays.
    static void FetchLinks();
    /// From the currency first, then from the two-letter region.
    static ERegion GetRegion();
    static void SetInstance(ERegion region);
    static std::shared_ptr<LinkRSD2025> Instance();

    ERegion Region = ERegion::International;
    std::string StoreSwitchLink;
    std::string StorePlaystationLink;
    std::string StoreXboxLink;
    std::string KAVRINWebSite;
};

}  // namespace QBGame
