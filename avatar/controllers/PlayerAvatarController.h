#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "avatar/catalogue/CustomizationAsset.h"
#include "avatar/controllers/BaseAvatarController.h"
#include "avatar/model/zr2025/AvatarModel.h"
#include "engine/core/object/Routine.h"

namespace Engine {
class Texture2D;
}  // namespace Engine

namespace Quorvel {

class Accessory;
class CustoTitle;
class PlayerAvatarView;

/// Drives a player's own 2025 avatar: it owns the `AvatarModel`, the truth of the look, and is the one entry through
/// which the customisation screens preview (`applyToModel` false: the body only), commit (true: the model too) and
/// undo (rebuild the body from the model) changes. Also draws random looks. Made by a player loader; the manager's
/// slot holds it. Main thread only.
class PlayerAvatarController : public BaseAvatarController {
public:
    using LoadCompleteEvent = std::function<void()>;

    PlayerAvatarController(const AvatarSavedData& asd, Engine::Ref<PlayerAvatarView> view);
    PlayerAvatarController(Engine::AssetReference reference, const AvatarSavedData& asd,
                           Engine::Ref<PlayerAvatarView> view);

    std::int32_t Id() const override { return m_Id; }
    const std::shared_ptr<AvatarModel>& Model() const { return m_Model; }
    Engine::Ref<PlayerAvatarView> View() const;
    /// The avatar manager's preview of this avatar; null without one.
    Engine::Ref<Engine::Texture2D> AvatarPreview() const;

    // Loading and saving.
    /// Loads the look into the model and rebuilds the body at once; the assets must be at hand.
    void LoadFromASD(const AvatarSavedData& asd);
    /// The same, then loads the worn assets and rebuilds the body on the game-side routine host.
    void LoadFromASDAsync(const AvatarSavedData& asd, LoadCompleteEvent onLoadComplete);
    /// The same, returning the routine for the caller to run.
    Engine::Routine LoadFromASDAsync(const AvatarSavedData& asd);
    void InitFromModel(const AvatarModel& model, bool applyToModel);
    Engine::Routine InitFromModelAsync(std::shared_ptr<AvatarModel> model, bool applyToModel);
    /// Undo every previewed change.
    void RestoreModel();
    Engine::Routine RestoreModelAsync();
    void SaveToASD(AvatarSavedData& asd) const;

    // Queries. `type` is the blend-shape or accessory type value, ignored for titles.
    bool IsEquipped(std::int32_t custoID, CustomizationAsset::Type custoType, std::int32_t type) const;
    std::int32_t GetCurrentCustoID(CustomizationAsset::Type custoType, std::int32_t subCustoType) const;
    bool TryGetCurrentCustoID(CustomizationAsset::Type custoType, std::int32_t subCustoType,
                              std::int32_t& custoID) const;
    std::shared_ptr<CustomizationAsset> GetCurrentCustomization(CustomizationAsset::Type custoType,
                                                                std::int32_t subCustoType) const;
    /// Null when the asset is of another class.
    template <class TAsset>
    std::shared_ptr<TAsset> GetCurrentCustomization(CustomizationAsset::Type custoType,
                                                    std::int32_t subCustoType) const {
        return std::dynamic_pointer_cast<TAsset>(GetCurrentCustomization(custoType, subCustoType));
    }
    std::shared_ptr<TypedColor> GetColor(AccessoryType accessoryType, std::int32_t subColorIndex) const;

    // Changes.
    /// Logs an id that the catalogue lacks and changes nothing.
    void SetCustomization(std::int32_t custoID, bool applyToModel);
    void SetCustomization(const std::shared_ptr<CustomizationAsset>& customization, bool applyToModel);
    void SetTitle(const std::shared_ptr<CustoTitle>& title, bool applyToModel);
    void SetChroma(const std::shared_ptr<Accessory>& accessory, int chromaIndex, bool applyToModel);
    /// Choosing a free colour drops the chroma.
    void SetColor(const std::shared_ptr<Accessory>& accessory, std::int32_t subColorIndex,
                  std::shared_ptr<TypedColor> typedColor, bool applyToModel);

    // Showing the model's choice again, without changing the model.
    void SetCustomizationFromModel(CustomizationAsset::Type custoType, std::int32_t type);
    bool TrySetChromaFromModel(const std::shared_ptr<Accessory>& accessory);
    void SetColorFromModel(const std::shared_ptr<Accessory>& accessory, std::int32_t subColorIndex);
    void SetColorsOrChromaFromModel(const std::shared_ptr<Accessory>& accessory);
    void SetColorOrChromaFromModel(const std::shared_ptr<Accessory>& accessory, std::int32_t subColorIndex);

    // Incompatibilities.
    bool HasIncompatibilities(std::int32_t custoID) const;
    /// Collects the equipped ids incompatible with `custoID`; changes neither the model nor the body.
    bool CheckAndHideIncompatibilities(std::int32_t custoID,
                                       std::optional<std::vector<std::int32_t>>& incompatibilities) const;
    /// Replaces each incompatible accessory still worn by its type's empty asset (else its first), committed.
    void RemoveIncompatibilities(const std::optional<std::vector<std::int32_t>>& incompatibilities);
    void ShowHiddenIncompatibilities(std::int32_t custoID);

    // Random looks.
    /// A new model with a random look, drawn in one go from assets taken on the spot.
    std::shared_ptr<AvatarModel> GetRandomModel() const;
    void Randomize(bool applyToModel);
    /// Draws a random look into `model`, loading each drawn accessory before its colours are drawn.
    static Engine::Routine GetRandomModelAsync(std::shared_ptr<AvatarModel> model);
    Engine::Routine RandomizeAsync(bool applyToModel);

protected:
    void OnUnload() override;

private:
    /// Loads the model's assets, rebuilds the body from it, waits for the bake and shows the base.
    static Engine::Routine LoadCustosAndInitView(std::weak_ptr<PlayerAvatarController> self,
                                                 std::shared_ptr<AvatarModel> model, LoadCompleteEvent onLoadComplete);
    void ApplyAccessory(const std::shared_ptr<Accessory>& accessory, bool applyToModel);
    std::weak_ptr<PlayerAvatarController> WeakSelf();
    /// Throws when the body is gone.
    PlayerAvatarView& Body() const;

    std::shared_ptr<AvatarModel> m_Model;
    std::int32_t m_Id = 0;
};

}  // namespace Quorvel
