/*
 * Fills a title group's header from one of three sources: a mastery, a 2024 mastery or the career.
 * Each initialiser moves the header under its new parent and then writes the name and the icon.
 * The two mastery overloads write name, icon and level on every path, because a header from the
 * pool can still carry its previous group's content.
 */
#include "avatar/customization/parts/TitleSubCategory.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "game/masteries/Mastery.h"
#include "game/masteries/zr2024/Mastery.h"
#include "game/save/SharedRecords.h"
#include "game/terms/Term.h"

namespace Quorvel {
namespace {

const Engine::Registered<TitleSubCategory> c_TitleSubCategoryType("Quorvel.TitleSubCategory");

// Only the player's overall mastery shows its level on the header.
constexpr std::int32_t c_LevelledMasteryID = 0;

}  // namespace

void TitleSubCategory::Describe(Engine::TypeBuilder<TitleSubCategory>& type) {
    type.Field("name", &TitleSubCategory::name);
    type.Field("icon", &TitleSubCategory::icon);
    type.Field("levelText", &TitleSubCategory::levelText);
    type.Field("titlesParent", &TitleSubCategory::titlesParent);
}

void TitleSubCategory::InitMastery(const std::shared_ptr<Mastery>& mastery, Engine::Transform* parent) {
    GetTransform()->SetParent(parent, false);
    if (!mastery) {
        name.SetValue(std::string());
        ShowIcon(nullptr);
        ShowLevel(std::nullopt);
        return;
    }
    name.SetValue(mastery->Localized());
    // The list is tested first, so the current level's icon is only asked for when the mastery has
    // icons at all.
    ShowIcon(mastery->levelIcons.empty() ? nullptr : mastery->GetIconForCurrentLevel());
    if (mastery->ID() != c_LevelledMasteryID) {
        ShowLevel(std::nullopt);
        return;
    }
    const std::shared_ptr<MasterySavedData> saved = mastery->SavedData();
    // A mastery with no saved progress shows its starting level. With id 0 and a saved level of 12
    // the header reads 12; with id 3 it has already returned with the level hidden.
    ShowLevel(saved ? saved->level : mastery->StartLevel);
}

void TitleSubCategory::InitMastery(const std::shared_ptr<ZR2024::Mastery>& mastery, Engine::Transform* parent) {
    GetTransform()->SetParent(parent, false);
    // Done before the null test, so both paths below hide the level.
    ShowLevel(std::nullopt);
    if (!mastery) {
        name.SetValue(std::string());
        ShowIcon(nullptr);
        return;
    }
    name.SetValue(mastery->Name());
    ShowIcon(mastery->icons.empty() ? nullptr : mastery->icons.front());
}

void TitleSubCategory::InitCareer(Engine::Ref<Engine::Sprite> careerIcon, Engine::Transform* parent) {
    GetTransform()->SetParent(parent, false);
    name.SetValue(Term("Common/Mode/Career", GetEdition()).Localized());
    if (icon) {
        icon->SetSprite(careerIcon);
        icon->GetGameObject()->SetActive(true);
    }
}

void TitleSubCategory::ShowIcon(Engine::Ref<Engine::Sprite> sprite) {
    if (!icon) {
        return;
    }
    icon->SetSprite(sprite);
    icon->GetGameObject()->SetActive(sprite != nullptr);
}

// No value hides the text and leaves its old string in place. Zero is a value, so level 0 is shown
// as "0".
void TitleSubCategory::ShowLevel(std::optional<int> level) {
    if (!levelText) {
        return;
    }
    levelText->GetGameObject()->SetActive(level.has_value());
    if (level) {
        levelText->SetText(std::to_string(*level));
    }
}

}  // namespace Quorvel
