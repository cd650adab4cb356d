#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "avatar/catalogue/CustomizationAsset.h"
#include "avatar/catalogue/CustomizationAssetVariable.h"
#include "avatar/catalogue/CustomizationLoadResult.h"
#include "avatar/props/GraphicAssetsReference.h"

namespace Quorvel {

class AccessoryVariable;

class Chroma;

/// Something worn on one accessory slot: hair, clothes, make-up, jewels, the microphone. It names its chromas by
/// id and its props and textures by a reference to its graphic assets, loaded apart from the accessory itself.
class Accessory : public CustomizationAsset {
public:
    using Variable = AccessoryVariable;
    /// The graphic assets and how their load went.
    using GraphicAssetsResult = GraphicAssetsReference::Result;
    using GraphicAssetsEvent = std::function<void(const GraphicAssetsResult&)>;

    static void Describe(Engine::TypeBuilder<Accessory>& type);

    Type CustoType() const override { return Type::Accessory; }
    void OnRelease() override;

    int ChromasCount() const { return static_cast<int>(ChromasIds.size()); }
    /// 0 outside the list.
    std::int32_t GetChromaID(int index) const;
    /// -1 when not listed.
    int GetChromaIndex(std::int32_t chromaId) const;
    bool HasNewChromas() const;
    /// The first listed chroma that is offered and unlocked, or -1.
    bool HasValidAndUnlockedChromas(int& firstIndex) const;
    bool HasColorsOrChromas() const { return hasColor || hasSecondaryColor || !ChromasIds.empty(); }

    /// An index outside the list does nothing and never calls back.
    void LoadChroma(int index, CustomizationLoadEvent callback) const;
    void LoadChromas(const CustomizationLoadEvent& callback) const;
    /// Loads on the spot when no load was started; null outside the list or for an id that is no chroma.
    std::shared_ptr<Chroma> GetChroma(int index) const;
    std::vector<std::shared_ptr<Chroma>> GetChromas() const;
    Engine::Ref<Engine::DataAsset> GetChromaDataAsset(int index) const;
    /// Leaves chromas that an avatar wears loaded; false outside the list.
    bool ReleaseChroma(int index) const;
    void ReleaseChromas() const;

    /// At once when they are loaded, else when their load reports; the result is kept either way.
    void LoadGraphicAssets(GraphicAssetsEvent callback);
    /// The routine form: fills the holder.
    Engine::Routine LoadGraphicAssets(std::shared_ptr<GraphicAssetsResult> holder);
    /// Loads them on the spot when none are loaded.
    Engine::Ref<Engine::Object> GetGraphicAssets();
    void ReleaseGraphicAssets();
    bool AreGraphicAssetsLoaded() const;

    /// The label of a colour choice of a type: main or hair colour, secondary or highlight colour.
    static std::string GetColorLocalization(AccessoryType type, int subColorIndex);

    GraphicAssetsReference graphicAssetsReference;
    bool hasColor = true;
    bool hasSecondaryColor = false;
    std::vector<std::int32_t> ChromasIds;
    AccessoryType type = AccessoryType::Skin;
    bool Flatten = false;     // a hat that flattens the hair below it
    bool CoverNails = false;  // gloves that hide the nails
};

class AccessoryVariable : public CustomizationAssetVariable<Accessory> {};

}  // namespace Quorvel
