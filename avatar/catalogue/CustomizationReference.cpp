/*
 * Moves a catalogue entry between loaded and not loaded: Record stores the data asset together
 * with its value, and Release clears both and ends the load.
 */
#include "avatar/catalogue/CustomizationReference.h"

#include "avatar/catalogue/CustomizationAsset.h"
#include "engine/core/reflection/TypeOf.h"

namespace Quorvel {

void CustomizationReference::Describe(Engine::TypeBuilder<CustomizationReference>& type) {
    type.Field("CustoID", &CustomizationReference::CustoID);
    type.Field("IsEmpty", &CustomizationReference::IsEmpty);
    type.Field("SubCustoIDs", &CustomizationReference::SubCustoIDs);
    type.Field("asset", &CustomizationReference::asset);
}

void CustomizationReference::Record(Engine::Ref<Engine::DataAsset> variable,
                                    std::shared_ptr<CustomizationAsset> value) {
    CustomizationVariable = variable;
    m_Value = variable ? std::move(value) : nullptr;
}

// OnRelease has to run first, while LoadedValue still returns the asset; after the variable is
// cleared it gives null. An entry that is not loaded skips that step.
void CustomizationReference::Release() {
    if (const std::shared_ptr<CustomizationAsset> value = LoadedValue()) {
        value->OnRelease();
    }
    CustomizationVariable = nullptr;
    m_Value = nullptr;
    asset.ReleaseAsset();
}

}  // namespace Quorvel
