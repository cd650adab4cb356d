/*
 * Keeps the titles button in step with two independent things: the worn title, through the
 * `SetTitle` overloads, and the "new" badge, through `RefreshNew`. The controller overload looks
 * up the worn title and passes it to the other one, which writes the label and the icon. Neither
 * overload touches the badge, so a change in what is new needs its own `RefreshNew` call.
 */
#include "avatar/customization/parts/TitlesButton.h"

#include "avatar/catalogue/CustoTitle.h"
#include "avatar/catalogue/CustomizationAssetsDatabase.h"
#include "avatar/controllers/PlayerAvatarController.h"
#include "game/terms/Term.h"

namespace Quorvel {
namespace {

const Engine::Registered<TitlesButton> c_TitlesButtonType("Quorvel.TitlesButton");

}  // namespace

void TitlesButton::Describe(Engine::TypeBuilder<TitlesButton>& type) {
    type.Field("masteryIcon", &TitlesButton::masteryIcon);
    type.Field("newIcon", &TitlesButton::newIcon);
    type.Method("Init", &TitlesButton::Init);
    type.Method("RefreshNew", &TitlesButton::RefreshNew);
}

void TitlesButton::Init() {
    RefreshNew();
}

void TitlesButton::SetTitle(const std::shared_ptr<CustoTitle>& title) {
    Engine::Ref<Engine::Sprite> sprite;
    std::string label;
    if (title) {
        label = title->Localized().value_or(std::string());
        // Stays null for a title without an icon, which hides the image below just as having no
        // title does.
        sprite = title->GetCustoIcon();
    } else {
        label = Term("AvatarCustomization/Titles", GetEdition()).Localized();
    }
    if (m_Text) {
        m_Text->SetText(label);
    }
    if (masteryIcon) {
        masteryIcon->SetSprite(sprite);
        masteryIcon->GetGameObject()->SetActive(sprite != nullptr);
    }
}

void TitlesButton::SetTitle(const PlayerAvatarController* controller) {
    // Only the visibility changes here; label and icon keep the last title until a call with a
    // controller rewrites them.
    if (!controller) {
        GetGameObject()->SetActive(false);
        return;
    }
    SetTitle(controller->GetCurrentCustomization<CustoTitle>(CustomizationAsset::Type::Title, -1));
    // Needed because an earlier call without a controller may have hidden the button.
    GetGameObject()->SetActive(true);
}

void TitlesButton::RefreshNew() {
    bool anyNew = false;
    const Engine::Ref<CustomizationAssetsDatabase> catalogue = CustomizationAssetsDatabase::GetInstance();
    // Without a catalogue or a titles section nothing counts as new, and the badge is hidden
    // rather than left as it was.
    ICustoAssetsSubDatabase* titles =
        catalogue ? catalogue->GetSubDatabase(CustomizationAsset::Type::Title, -1) : nullptr;
    if (titles) {
        // Stops at the first new title, since the badge only says whether there is one.
        for (int index = 0; index < titles->Count() && !anyNew; ++index) {
            anyNew = CustomizationAsset::IsNew(titles->GetCustoID(index));
        }
    }
    if (newIcon) {
        newIcon->SetActive(anyNew);
    }
}

}  // namespace Quorvel
