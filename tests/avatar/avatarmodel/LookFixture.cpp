/*
 * Brings up the 2025 catalogue through a game manager built from text, and answers the look tests'
 * questions from its sub-databases.
 */
#include "tests/avatar/avatarmodel/LookFixture.h"

#include "engine/core/object/Edition.h"

namespace Quorvel {

void LookFixture::SetUp() {
    // The scope ends with this method. The manager holds the catalogue, so it has to be built
    // before the instance is asked for.
    const Engine::EditionScope scope(Engine::Edition::ZR2025);
    Build("name: Manager\nGameManagerApp: {CustomizationAssetsDatabase: ZR2025/Avatar/Catalogue}\n");
    m_Catalogue = CustomizationAssetsDatabase::GetInstance();
    ASSERT_TRUE(m_Catalogue);
}

bool LookFixture::IsLoaded(std::int32_t id) const {
    CustomizationAssetsDatabase::IndexerElement element;
    if (!m_Catalogue->TryGetIndexerElement(id, element)) {
        return false;
    }
    // Asks about the asset without fetching it, as a fetch could load it and spoil the answer.
    const ICustoAssetsSubDatabase* database = m_Catalogue->GetSubDatabase(element.CustoType, element.SubCustoType);
    return database != nullptr && database->IsAssetLoaded(element.Index);
}

std::vector<std::int32_t> LookFixture::IdsOf(AccessoryType type) const {
    const ICustoAssetsSubDatabase* database =
        m_Catalogue->GetSubDatabase(CustomizationAsset::Type::Accessory, static_cast<std::int32_t>(type));
    return database != nullptr ? database->GetCustoIDs() : std::vector<std::int32_t>();
}

}  // namespace Quorvel
