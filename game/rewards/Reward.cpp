/*
 * Looks one reward up in the customisation catalogue and names its kind for display. Each item
 * operation asks for the catalogue afresh and keeps nothing between calls, so a catalogue that
 * appears later serves the next call. The two loads report an absent catalogue as the invalid
 * result, one through the callback and the other through the shared result. Localized works from
 * the stored kind and turns to the catalogue only when it finds no translation.
 */
#include "game/rewards/Reward.h"

#include <optional>
#include <string_view>

#include "avatar/catalogue/CustomizationAssetsDatabase.h"
#include "avatar/catalogue/CustomizationLoadResult.h"
#include "avatar/model/CustoTypes.h"
#include "engine/content/terms/Terms.h"

namespace Quorvel {
namespace {

using Kind = CustomizationAsset::Type;

// Gives a term for any input, since unlisted types fall back to the general accessories term.
// Higher bits do not count: 0x0102 and 0x02 lead to the same case.
std::optional<std::string_view> AccessoryTerm(std::int32_t subType) {
    // Only the low byte is the accessory type, as the console stores it.
    switch (static_cast<AccessoryType>(static_cast<std::uint8_t>(subType & 0xFF))) {
        case AccessoryType::FaceMakeUp:
        case AccessoryType::EyeMakeUp:
            return "AvatarCustomization/MakeUp";
        case AccessoryType::LipsMakeUp:
            return "AvatarCustomization/MakeUp/Lipstick";
        case AccessoryType::Nails:
            return "AvatarCustomization/MakeUp/Fingernails";
        case AccessoryType::Hat:
            return "AvatarCustomization/Accessories/Hats";
        case AccessoryType::Earrings:
            return "AvatarCustomization/Accessories/Earrings";
        case AccessoryType::Glasses:
            return "AvatarCustomization/Accessories/Glasses";
        case AccessoryType::NeckClothes:
            return "AvatarCustomization/Accessories/NeckClothes";
        case AccessoryType::Gloves:
            return "AvatarCustomization/Accessories/Gloves";
        case AccessoryType::HandClothes:
            return "AvatarCustomization/Accessories/HandClothes";
        case AccessoryType::HandJewels:
            return "AvatarCustomization/Accessories/HandJewels";
        case AccessoryType::Microphone:
            return "AvatarCustomization/Singing";
        default:
            return "AvatarCustomization/Accessories";
    }
}

// The subtype matters only for an accessory. Kinds without a case get no term, which sends
// Localized to its placeholder.
std::optional<std::string_view> KindTerm(Kind kind, std::int32_t subType) {
    switch (kind) {
        case Kind::Title:
            return "AvatarCustomization/Titles";
        case Kind::Chroma:
            return "AvatarCustomization/Chromas";
        case Kind::Accessory:
            return AccessoryTerm(subType);
        default:
            return std::nullopt;
    }
}

}  // namespace

void Reward::Describe(Engine::TypeBuilder<Reward>& type) {
    type.Field("CustoID", &Reward::CustoID);
    type.Field("CustoType", &Reward::CustoType);
    type.Field("SubCustoType", &Reward::SubCustoType);
}

std::shared_ptr<CustomizationAsset> Reward::GetCusto() const {
    const Engine::Ref<CustomizationAssetsDatabase> catalogue = CustomizationAssetsDatabase::GetInstance();
    return catalogue ? catalogue->GetCustoByID(CustoID) : nullptr;
}

void Reward::LoadCusto(LoadEvent callback) const {
    const Engine::Ref<CustomizationAssetsDatabase> catalogue = CustomizationAssetsDatabase::GetInstance();
    if (catalogue) {
        catalogue->LoadCustoByID(CustoID, std::move(callback));
    } else if (callback) {
        callback(CustomizationLoadResult::Invalid());
    }
}

Engine::Routine Reward::LoadCusto(std::shared_ptr<CustomizationLoadResultReference> result) const {
    const Engine::Ref<CustomizationAssetsDatabase> catalogue = CustomizationAssetsDatabase::GetInstance();
    if (!catalogue) {
        // The answer is stored before the routine ends, so a caller that awaited it finds a result
        // here as well. This path dereferences the reference, which therefore must not be null.
        result->Result = CustomizationLoadResult::Invalid();
        co_return;
    }
    // CustoID is read through this, so the Reward must still exist when the routine gets here;
    // RewardPackage keeps a copy in its own routine for that.
    co_await catalogue->LoadCustoByID(CustoID, result);
}

bool Reward::ReleaseCusto() const {
    const Engine::Ref<CustomizationAssetsDatabase> catalogue = CustomizationAssetsDatabase::GetInstance();
    return catalogue && catalogue->ReleaseCustoByID(CustoID, false);
}

std::string Reward::Localized() const {
    if (const std::optional<std::string_view> term = KindTerm(CustoType, SubCustoType)) {
        // A known term without a translation falls through to the placeholder, just like a kind
        // without a term.
        if (std::optional<std::string> translation = Engine::Terms::TryTranslate(*term)) {
            return *std::move(translation);
        }
    }
    // An item that the catalogue does not hold has no name; its id stands in for it.
    const std::shared_ptr<CustomizationAsset> custo = GetCusto();
    // With CustoID 42 and no such item, the result is "#42_TYPE_NOT_LOCALIZED".
    const std::string name = custo ? custo->Name : std::to_string(CustoID);
    return "#" + name + "_TYPE_NOT_LOCALIZED";
}

}  // namespace Quorvel
