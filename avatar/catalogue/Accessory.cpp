/*
 * Implements a worn item's access to its chromas and to its graphic assets. Chromas are stored
 * only as ids: an index is checked against the list, turned into an id and handed to the
 * catalogue, which does the loading and releasing. Graphic assets go through the accessory's own
 * reference instead, which also stores the outcome, so the callback, routine and on-the-spot forms
 * share one result. Releasing the accessory lets go of its icons and graphic assets, while its
 * chromas are released by separate calls.
 */
#include "avatar/catalogue/Accessory.h"

#include <fmt/format.h>

#include <algorithm>

#include "avatar/catalogue/Chroma.h"
#include "avatar/catalogue/CustomizationAssetsDatabase.h"
#include "engine/content/terms/Terms.h"
#include "engine/core/reflection/Enum.h"
#include "engine/core/reflection/TypeOf.h"

namespace Quorvel {
namespace {

const Engine::Registered<AccessoryVariable> c_AccessoryVariableType("Quorvel.AccessoryVariable");

// Each caller tests the result for null, so without a catalogue the chroma calls do nothing or
// return null or false.
Engine::Ref<CustomizationAssetsDatabase> Catalogue() {
    return CustomizationAssetsDatabase::GetInstance();
}

}  // namespace

void Accessory::Describe(Engine::TypeBuilder<Accessory>& type) {
    type.Field("graphicAssetsReference", &Accessory::graphicAssetsReference);
    type.Field("hasColor", &Accessory::hasColor);
    type.Field("hasSecondaryColor", &Accessory::hasSecondaryColor);
    type.Field("ChromasIds", &Accessory::ChromasIds);
    type.Field("type", &Accessory::type);
    type.Field("Flatten", &Accessory::Flatten);
    type.Field("CoverNails", &Accessory::CoverNails);
}

// The base call releases the icons; chromas stay as they are, because they are catalogue items of
// their own.
void Accessory::OnRelease() {
    CustomizationAsset::OnRelease();
    ReleaseGraphicAssets();
}

// With ids {40, 41}, index 1 gives 41, while -1 and 2 give 0.
std::int32_t Accessory::GetChromaID(int index) const {
    return index >= 0 && index < ChromasCount() ? ChromasIds[static_cast<std::size_t>(index)] : 0;
}

// An id listed twice yields its first position.
int Accessory::GetChromaIndex(std::int32_t chromaId) const {
    const auto found = std::find(ChromasIds.begin(), ChromasIds.end(), chromaId);
    return found == ChromasIds.end() ? -1 : static_cast<int>(found - ChromasIds.begin());
}

bool Accessory::HasNewChromas() const {
    return std::any_of(ChromasIds.begin(), ChromasIds.end(), [](std::int32_t id) { return IsNew(id); });
}

// Walks the list in order, so the order of ChromasIds decides which chroma is picked. firstIndex
// is written on both paths and needs no value beforehand.
bool Accessory::HasValidAndUnlockedChromas(int& firstIndex) const {
    for (int index = 0; index < ChromasCount(); ++index) {
        if (IsValidAndUnlocked(GetChromaID(index))) {
            firstIndex = index;
            return true;
        }
    }
    firstIndex = -1;
    return false;
}

// The range test must stay ahead of the lookup: GetChromaID answers 0 for a bad index, and the
// catalogue would then be asked for id 0.
void Accessory::LoadChroma(int index, CustomizationLoadEvent callback) const {
    const Engine::Ref<CustomizationAssetsDatabase> catalogue = Catalogue();
    if (index < 0 || index >= ChromasCount() || !catalogue) {
        return;
    }
    catalogue->LoadCustoByID(GetChromaID(index), std::move(callback));
}

// Each call gets its own copy of the callback, since LoadChroma takes it by value and moves it on.
void Accessory::LoadChromas(const CustomizationLoadEvent& callback) const {
    for (int index = 0; index < ChromasCount(); ++index) {
        LoadChroma(index, callback);
    }
}

std::shared_ptr<Chroma> Accessory::GetChroma(int index) const {
    const Engine::Ref<CustomizationAssetsDatabase> catalogue = Catalogue();
    if (index < 0 || index >= ChromasCount() || !catalogue) {
        return nullptr;
    }
    // The cast turns an id that belongs to another kind of item into null instead of a wrongly
    // typed pointer.
    return std::dynamic_pointer_cast<Chroma>(catalogue->GetCustoByID(GetChromaID(index)));
}

// Chromas that cannot be had stay in the result as null, so a position here matches the same index
// in ChromasIds. Callers must test each entry.
std::vector<std::shared_ptr<Chroma>> Accessory::GetChromas() const {
    std::vector<std::shared_ptr<Chroma>> chromas;
    for (int index = 0; index < ChromasCount(); ++index) {
        chromas.push_back(GetChroma(index));
    }
    return chromas;
}

Engine::Ref<Engine::DataAsset> Accessory::GetChromaDataAsset(int index) const {
    const Engine::Ref<CustomizationAssetsDatabase> catalogue = Catalogue();
    if (index < 0 || index >= ChromasCount() || !catalogue) {
        return nullptr;
    }
    return catalogue->GetCustoDataAssetByID(GetChromaID(index));
}

bool Accessory::ReleaseChroma(int index) const {
    const Engine::Ref<CustomizationAssetsDatabase> catalogue = Catalogue();
    if (index < 0 || index >= ChromasCount() || !catalogue) {
        return false;
    }
    return catalogue->ReleaseCustoByID(GetChromaID(index), false);
}

void Accessory::ReleaseChromas() const {
    for (int index = 0; index < ChromasCount(); ++index) {
        ReleaseChroma(index);
    }
}

bool Accessory::AreGraphicAssetsLoaded() const {
    return graphicAssetsReference.IsLoaded();
}

// When the assets are already loaded the callback runs before this returns, so callers must have
// their state ready first. An empty callback is allowed and just loads.
void Accessory::LoadGraphicAssets(GraphicAssetsEvent callback) {
    if (AreGraphicAssetsLoaded()) {
        if (callback) {
            callback(graphicAssetsReference.GetResult());
        }
        return;
    }
    // The answer still counts when the accessory is gone; only keeping the result needs it.
    const std::weak_ptr<CustomizationAsset> self = weak_from_this();
    AssetLoads::LoadAssetAsync<Engine::Object>(
        graphicAssetsReference, [self, callback](const GraphicAssetsResult& result) {
            if (const auto asset = self.lock()) {
                // The cast holds because the weak pointer was taken from this very accessory.
                // Storing the result here is what later calls read back.
                static_cast<Accessory&>(*asset).graphicAssetsReference.SetResult(result.Status, result.Value);
            }
            if (callback) {
                callback(result);
            }
        });
}

// The routine uses the accessory again after waiting, so the accessory must stay alive until it
// ends. The holder is kept by the routine's own copy of the pointer, must not be null, and is
// filled on success and failure alike.
Engine::Routine Accessory::LoadGraphicAssets(std::shared_ptr<GraphicAssetsResult> holder) {
    if (!AreGraphicAssetsLoaded()) {
        // An operation that exists is reused; a new load starts only when there is none and the
        // reference is set.
        std::shared_ptr<Engine::AssetOperation> operation = graphicAssetsReference.Operation();
        if (!operation && graphicAssetsReference.IsSet()) {
            operation = graphicAssetsReference.LoadAsync<Engine::Object>();
        }
        if (!operation) {
            // With nothing to load, a failure is recorded so that the holder still receives a
            // definite answer.
            graphicAssetsReference.SetResult(Engine::AssetStatus::Failed, nullptr);
        } else {
            // A load that another caller started may still be in flight.
            if (!operation->IsDone()) {
                co_await operation;
            }
            const GraphicAssetsResult result = AssetLoads::ResultOf<Engine::Object>(*operation);
            graphicAssetsReference.SetResult(result.Status, result.Value);
        }
    }
    *holder = graphicAssetsReference.GetResult();
}

// Blocks while loading when no load was started. Null is possible, for example when the reference
// is not set.
Engine::Ref<Engine::Object> Accessory::GetGraphicAssets() {
    if (!AreGraphicAssetsLoaded()) {
        graphicAssetsReference.SetGraphicAssets(AssetLoads::GetAsset<Engine::Object>(graphicAssetsReference));
    }
    return graphicAssetsReference.GraphicAssets();
}

void Accessory::ReleaseGraphicAssets() {
    graphicAssetsReference.ReleaseAsset();
}

// Only hair has labels of its own: index 1 reads as the highlight colour for hair and as the
// secondary colour for other types. An index other than 0 or 1 gives an untranslated marker that
// names the type and index, so 2 ends in COLOR_2.
std::string Accessory::GetColorLocalization(AccessoryType type, int subColorIndex) {
    const bool hairs = type == AccessoryType::Hairs;
    switch (subColorIndex) {
        case 0:
            return Engine::Terms::Translate(hairs ? "AvatarCustomization/Pilosity/Hairs/HairColor"
                                                  : "AvatarCustomization/Colors");
        case 1:
            return Engine::Terms::Translate(hairs ? "AvatarCustomization/Pilosity/Hairs/HighlightColor"
                                                  : "AvatarCustomization/SecondaryColors");
        default:
            return fmt::format("NO_LOC_FOR_{}_COLOR_{}", Engine::EnumName(type), subColorIndex);
    }
}

}  // namespace Quorvel
