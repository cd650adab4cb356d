#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "avatar/catalogue/AccessoriesDatabase.h"
#include "avatar/catalogue/ChromasDatabase.h"
#include "avatar/catalogue/CustoBlendshapesDatabase.h"
#include "avatar/catalogue/CustoIncompatibilities.h"
#include "avatar/catalogue/CustoTitlesDatabase.h"
#include "avatar/catalogue/CustomizationsLoader.h"
#include "avatar/model/ICustoCatalogue.h"
#include "engine/content/Asset.h"
#include "engine/core/math/Color.h"
#include "game/containers/EnumArray.h"

namespace Quorvel {

/// The 2025 catalogue of every customisation asset: one sub-database per blend-shape type and per accessory type,
/// one for all chromas and one for all titles, with the colour palettes and the incompatible pairs. It is content,
/// referenced by the game manager, and builds its index from id to sub-database when it is loaded, so that saved
/// looks can be repaired from the first save on. Assets load on demand and stay loaded until released. Main thread
/// only.
class CustomizationAssetsDatabase : public Engine::DataAsset, public ICustoCatalogue {
public:
    /// Where an id lives: its position in the sub-database of that kind and sub-type (-1 for chromas and titles).
    struct IndexerElement {
        std::int32_t Index = 0;
        CustomizationAsset::Type CustoType = CustomizationAsset::Type::None;
        std::int32_t SubCustoType = -1;
    };

    static void Describe(Engine::TypeBuilder<CustomizationAssetsDatabase>& type);

    CustomizationAssetsDatabase();

    /// The catalogue that the edition's game manager holds; null without one.
    static Engine::Ref<CustomizationAssetsDatabase> GetInstance();
    /// The stable hash of the name, never 0, 1 or -1.
    static std::int32_t GetIdForName(std::string_view name);

    /// Builds the index and the incompatibility map; runs when the catalogue is loaded. Before it every lookup fails.
    void InitQv();

    bool ContainsID(std::int32_t id) const { return m_Indexer.contains(id); }
    bool TryGetIndexerElement(std::int32_t id, IndexerElement& element) const;
    /// (None, -1) for an unknown id.
    std::pair<CustomizationAsset::Type, std::int32_t> GetCustoTypes(std::int32_t id) const;
    /// The sub-database of that kind and sub-type (the sub-type is ignored for chromas and titles); null for another
    /// kind or a sub-type without one.
    ICustoAssetsSubDatabase* GetSubDatabase(CustomizationAsset::Type kind, std::int32_t subType) const;
    /// The same as its own class; an asset class that does not match the kind throws std::invalid_argument.
    template <class TAsset>
    CustomizationAssetsSubDatabase<TAsset>* GetSubDatabase(CustomizationAsset::Type kind, std::int32_t subType) const;

    /// An unknown id answers at once with the invalid result.
    void LoadCustoByID(std::int32_t id, CustomizationLoadEvent callback) const;
    void LoadCustoByName(std::string_view name, CustomizationLoadEvent callback) const;
    Engine::Routine LoadCustoByID(std::int32_t id, std::shared_ptr<CustomizationLoadResultReference> holder) const;
    Engine::Routine LoadCustoByName(std::string name, std::shared_ptr<CustomizationLoadResultReference> holder) const;
    Engine::Routine LoadCustoByIndexerElement(IndexerElement element,
                                              std::shared_ptr<CustomizationLoadResultReference> holder) const;
    /// Loads on the spot what was not started; null for an unknown id and while a started load is in flight.
    std::shared_ptr<CustomizationAsset> GetCustoByID(std::int32_t id) const;
    std::shared_ptr<CustomizationAsset> GetCustoByName(std::string_view name) const;
    Engine::Ref<Engine::DataAsset> GetCustoDataAssetByID(std::int32_t id) const;
    Engine::Ref<Engine::DataAsset> GetCustoDataAssetByName(std::string_view name) const;
    /// False for an unknown id, an asset not loaded, or one that an avatar wears unless `releaseEquipped`.
    bool ReleaseCustoByID(std::int32_t id, bool releaseEquipped) override;
    bool ReleaseCustoByName(std::string_view name, bool releaseEquipped);
    bool IsCustoEmpty(std::int32_t id) const;

    /// A sub-type of -1 takes every sub-database of the kind.
    void LoadCustosOfType(const CustomizationLoadEvent& callback, CustomizationAsset::Type kind,
                          std::int32_t subType) const;
    void LoadAllCustos(const CustomizationLoadEvent& callback) const;
    /// Waits until each id of the selection has answered once.
    Engine::Routine LoadCustosOfType(CustomizationAsset::Type kind, std::int32_t subType);
    Engine::Routine LoadAllCustos(bool loadGraphicAssets);
    std::vector<std::shared_ptr<CustomizationAsset>> GetCustosOfType(CustomizationAsset::Type kind,
                                                                     std::int32_t subType) const;
    std::vector<std::shared_ptr<CustomizationAsset>> GetAllCustos() const;
    void ReleaseCustosOfType(CustomizationAsset::Type kind, std::int32_t subType, bool releaseEquipped) const;
    void ReleaseAllCustos(bool releaseEquipped) const;
    /// Lets go of the meshes and textures of each loaded accessory that no body of the avatar manager wears and that
    /// `keep` does not name, and keeps the accessories themselves, for the grids' icons and names. A body that wears
    /// one again loads them again.
    void ReleaseUnwornGraphicAssets(const std::unordered_set<std::int32_t>& keep = {}) const;
    /// False for chromas and other kinds.
    bool HasNew(CustomizationAsset::Type kind, std::int32_t subType) const;

    /// One palette per sub-colour index.
    std::vector<Engine::Ref<DataAssets::Collections::ColorList>> GetColorOptions(AccessoryType type) const;
    /// A negative index counts as 0 and one past the end as 0 too; null when the type has no palettes.
    Engine::Ref<DataAssets::Collections::ColorList> GetColorOptions(AccessoryType type, int subColor) const;
    /// White where a palette or a colour is missing.
    Engine::Color GetColorOption(AccessoryType type, int subColor, int colorIndex) const;

    bool IsIncompatible(std::int32_t first, std::int32_t second) const;
    bool TryGetIncompabitilities(std::int32_t id, const std::unordered_set<std::int32_t>*& set) const;

    // What saved looks repair and release themselves with.
    bool Contains(std::int32_t id) const override { return ContainsID(id); }
    std::optional<std::int32_t> BlendshapeDefault(std::size_t type) const override;
    std::optional<std::int32_t> AccessoryDefault(std::size_t type) const override;
    std::int32_t TitleDefault() const override;

    EnumArray<BlendshapeType, Engine::Ref<CustoBlendshapesDatabaseVariable>> BlendshapesByType;
    EnumArray<AccessoryType, Engine::Ref<AccessoriesDatabaseVariable>> AccessoriesByType;
    Engine::Ref<ChromasDatabaseVariable> Chromas;
    Engine::Ref<CustoTitlesDatabaseVariable> Titles;
    Engine::Ref<CustoIncompatibilities> incompatibilities;

protected:
    void OnEnable() override { InitQv(); }

private:
    void InitIndexer();
    void Index(ICustoAssetsSubDatabase& database, CustomizationAsset::Type kind, std::int32_t subType);
    ICustoAssetsSubDatabase* SubDatabaseOf(const IndexerElement& element) const;
    /// The selection of the by-kind operations.
    std::vector<ICustoAssetsSubDatabase*> Select(CustomizationAsset::Type kind, std::int32_t subType) const;
    void QueueIds(CustomizationAsset::Type kind, std::int32_t subType, bool loadGraphicAssets);

    std::unordered_map<std::int32_t, IndexerElement> m_Indexer;
    std::unique_ptr<CustomizationsLoader> m_CustomizationsLoader;
};

template <class TAsset>
CustomizationAssetsSubDatabase<TAsset>* CustomizationAssetsDatabase::GetSubDatabase(CustomizationAsset::Type kind,
                                                                                    std::int32_t subType) const {
    ICustoAssetsSubDatabase* database = GetSubDatabase(kind, subType);
    if (database == nullptr) {
        return nullptr;
    }
    auto* typed = dynamic_cast<CustomizationAssetsSubDatabase<TAsset>*>(database);
    if (typed == nullptr) {
        throw std::invalid_argument("The asset class does not match the kind of the sub-database");
    }
    return typed;
}

}  // namespace Quorvel
