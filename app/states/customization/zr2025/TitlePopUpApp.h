#pragma once

#include <cstdint>
#include <string>

#include "app/toolkit/display/TmpTextNormalizer.h"
#include "avatar/customization/zr2025/TitlePopUp.h"

namespace Quorvel {

class CustomizationAssetsDatabase;

/// The app's titles pop-up: a two-level list, one entry per mastery in a row, and the titles of the chosen mastery
/// below it. It opens on the mastery of the worn title. A mastery id that names no mastery gets an entry with an
/// empty name and no icon or level; its titles are listed as usual. Main thread only.
class TitlePopUpApp : public TitlePopUp {
public:
    static void Describe(Engine::TypeBuilder<TitlePopUpApp>& type);

    void InitTitles() override;
    void OnTitleEquipped(CustomizationSetter& setter) override;

    void ClearMasteryTitles();
    void InitSubTitles(std::int32_t masteryId, TitleSubCategory* entry);
    /// Shows or hides the entry's "Background" child, which marks the current mastery.
    void SetBackground(TitleSubCategory* entry, bool shown);
    void ClearAssetTitles();
    void OnEnterTitleScreen();
    /// The localised name of the worn title's mastery; empty without masteries or a mastery of that id.
    std::string GetCurrentMastery() const;

    TitleSubCategory* CurrentSubCategory() const { return m_CurrentSubCategory.Get(); }

    Engine::Ref<Engine::Transform> m_TitleCategoryContainer;
    Engine::Ref<Engine::Transform> m_TitlesContainer;
    Engine::Ref<CustomizationAssetsDatabase> m_Database;
    Engine::Ref<QBGame::TmpTextNormalizer> tmpNormalizerTitles;
    Engine::Ref<QBGame::TmpTextNormalizer> tmpNormalizerTitleCategory;

protected:
    void Awake() override;

private:
    Engine::Routine EnterNextFrame();

    Engine::Ref<TitleSubCategory> m_CurrentSubCategory;
};

}  // namespace Quorvel
