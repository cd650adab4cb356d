#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "avatar/model/zr2024/AvatarSavedData.h"
#include "avatar/personalization/zr2024/Accessory.h"
#include "avatar/personalization/zr2024/AvatarSkin.h"
#include "avatar/personalization/zr2024/Chroma.h"
#include "avatar/personalization/zr2024/PersonalizationLists.h"
#include "avatar/personalization/zr2024/TextureASN.h"
#include "avatar/renderer/zr2024/Avatar.h"
#include "engine/core/math/Vector.h"
#include "engine/core/object/Event.h"
#include "game/binding/collections/DataAssetCollection.h"
#include "game/binding/variables/Families.h"

namespace Engine {
class Camera;
class Material;
class RenderTexture;
class RuntimeAnimatorController;
class SkinnedMeshRenderer;
class Sprite;
class Texture;
class Texture2D;
}  // namespace Engine

namespace Quorvel::Event {
class GameEvent;
}  // namespace Quorvel::Event

namespace Quorvel::ZR2024 {

using AvatarSkinCollection = Quorvel::DataAssets::Collections::DataAssetList<std::shared_ptr<AvatarSkinReference>>;
using TitleCollection = Quorvel::DataAssets::Collections::DataAssetList<std::shared_ptr<TitleReference>>;

/// The player avatar of the 2024 edition: one on every player body that the 2024 avatar manager places in a slot.
/// It holds the body template's references to the whole 2024 catalogue, keeps the look as list positions, free
/// colours and a title, and applies whole looks and single changes to the body: face presets, accessory models with
/// their colours and chromas, skin layers composited into the head and hands maps (baked at most once a frame, after
/// the frame's updates), dances per song genre and the title.
///
/// Every change may be a preview, which changes the body but not the committed look; the backups and the `Reset...`
/// operations bring the committed look back. A commit raises the class-wide equip events that the 2024 customisation
/// widgets listen to; they may call back into the renderer from their handlers. Positions that come from outside (other
/// players' looks) are checked: a bad one is skipped, or, for an accessory, falls back to the list's first item.
/// Main thread only.
class AvatarRender : public Avatar {
public:
    static constexpr int c_TypeCount = static_cast<int>(AccessoryType::Count);
    static constexpr int c_BlendshapeCount = static_cast<int>(BlendshapeType::Count);
    static constexpr int c_AnimationCount = static_cast<int>(PersonalizableAnimationType::Count);
    static constexpr int c_HandClothesCount = 2;
    static constexpr int c_HandJewelsCount = 5;
    static constexpr int c_PreviewCount = 5;

    /// The textures that a touched material had before the renderer first changed it.
    struct TexturesCacheEntry {
        Engine::Ref<Engine::Texture> albedo;
        Engine::Ref<Engine::Texture> smoothness;
        Engine::Ref<Engine::Texture> normal;
    };

    /// An accessory hidden by an incompatible preview, with its models.
    struct RemovedIncompatibility {
        std::shared_ptr<Accessory> accessory;
        std::vector<Engine::Ref<Engine::GameObject>> models;
    };

    static void Describe(Engine::TypeBuilder<AvatarRender>& type);

    AvatarRender();

    // Class-wide events, raised synchronously by every renderer.
    static Engine::Event<bool, AccessoryType>& OnSetSecondaryColorSliders();
    /// Raised with (value, personalyzationType, type): a position committed for a kind and its type.
    static Engine::Event<int, PersonalizationType, int>& OnSetEquippedPersonalization();
    /// The colour may be null: a slot without a colour in effect.
    static Engine::Event<std::shared_ptr<TypedColor>>& OnSetEquippedColor();
    static Engine::Event<const UnlockablePersonalization*>& onHoverUnlockablePersonalization();

    // From Avatar.
    std::int32_t Id() const override { return genreIndex; }
    void SetId(std::int32_t value) override { genreIndex = value; }
    void Release() override;
    void UpdateAnimator() override;

    // The committed look.
    std::array<Engine::Ref<Engine::GameObject>, c_TypeCount>& StoredAccessories() { return storedAccessories; }
    std::array<int, c_TypeCount>& StoredChromasIndexes() { return storedChromasIndexes; }
    std::array<int, c_AnimationCount>& StoredAnimationsIndexes() { return storedAnimationsIndexes; }
    std::array<int, c_TypeCount>& AccessoriesIndex() { return accessoriesIndexes; }
    std::array<int, c_BlendshapeCount>& StoredBlendshapesIndexes() { return storedBlendshapesIndexes; }
    int StoredTitle() const { return storedTitle; }
    int CurrentTitle() const { return currentTitle; }
    const std::vector<std::shared_ptr<TypedColor>>& StoredColors() const { return storedColors; }
    const std::vector<std::shared_ptr<TypedColor>>& StoredColorsBackUp() const { return storedColorsBackUp; }
    const std::array<int, c_TypeCount>& StoredChromasIndexesBackUp() const { return storedChromasIndexesBackUp; }
    const std::array<int, c_TypeCount>& AccessoriesPreviewIndexes() const { return accessoriesPreviewIndexes; }
    bool MustBake() const { return mustBake; }
    bool IsPreviewingAnimations() const { return _previewAnimations; }
    const std::array<Engine::Ref<Engine::RenderTexture>, 3>& RenderTexturesHead() const { return renderTexturesHead; }
    const std::array<Engine::Ref<Engine::RenderTexture>, 3>& RenderTexturesHands() const { return renderTexturesHands; }
    const std::vector<Engine::Ref<Engine::Material>>& HeadCompositingMaterials() const {
        return HeadCustomMatsInstance;
    }
    const std::vector<Engine::Ref<Engine::Material>>& HandsCompositingMaterials() const {
        return HandsCustomMatsInstance;
    }

    // Whole looks.
    void SetAvatar(const AvatarSavedData& asd, bool isPreview, bool isSkin);
    void StoreColors(const AvatarSavedData& asd, bool isPreview, bool isSkin);
    void SetAccessories(const AvatarSavedData& asd, bool isPreview, bool isSkin);
    void SetAnimations(const AvatarSavedData& asd, bool isPreview);

    // Building blocks.
    /// `index` -1 is the committed accessory. Null when nothing could be equipped.
    std::shared_ptr<Accessory> SetAccessory(int index, AccessoryType type, bool isPreview, bool previewChroma);
    std::shared_ptr<BlendshapePreset> SetBlendshapes(int value, BlendshapeType type, bool isPreview);
    void SetBlendshapes(const BlendshapePreset& blendshapePreset);
    std::shared_ptr<PersonalizableAnimation> SetAnimations(int value, PersonalizableAnimationType type, bool isPreview);
    void StopPreviewAnimations();
    /// Null for a position past the titles.
    std::shared_ptr<PersonalizableTitle> SetTitle(int value, bool isPreview);
    void ResetTitle();

    // Accessory helpers.
    std::vector<Engine::Ref<Engine::Material>> GetAccessoryMaterials(AccessoryType type);
    void RetargetBeardsBones(AccessoryType type,
                             const std::vector<Engine::Ref<Engine::SkinnedMeshRenderer>>& BeardModel);
    void SetPersonalizationBlendshapes(PersonalizationsBlendshapes type);
    void CheckHairsBlendshapes(AccessoryType type, int hatIndex);
    void CheckNailsCoverage(AccessoryType type, int glovesIndex);
    void SetTextureASN(Engine::Material& material, const TextureASN* textureASN, bool metallic);

    // Skin layers and baking.
    static bool HasHeadTexture(AccessoryType type);
    static bool HasHandsTexture(AccessoryType type);
    void SetTexturesOnCombine(const TextureASN* textures, AccessoryType type, const Engine::Color& color);
    static void SetFieldsOnCombine(const std::vector<Engine::Ref<Engine::Material>>& combines, const std::string& type,
                                   const Engine::Color& color, const TextureASN* textures);
    void SetAccessoryTexture(const Accessory& personalization, AccessoryType type, int storedChromaIndex,
                             const AccessoriesList& personalizationsList);
    void ResetAccessoryTexture(AccessoryType type);
    void BakeTextures();
    /// A body that would bake what `source` already holds draws with the source's maps instead of baking its own,
    /// for as long as they stay the same (a picture of the look on screen). Without a source it bakes its own.
    void ShareBakesOf(AvatarRender* source);
    /// Whether the two bake the same maps from the same layers.
    bool BakesLike(const AvatarRender& other) const;
    bool SharesBakes() const { return _bakesShared; }
    void BakeAndApply(const std::vector<Engine::Ref<Engine::Material>>& combineMat, Engine::Material* renderMat,
                      std::array<Engine::Ref<Engine::RenderTexture>, 3>& renderTextures);
    static void ResetAlphaOnEmptyTextureField(const std::vector<Engine::Ref<Engine::Material>>& mats,
                                              const std::string& type);
    static void SetTextureASN(Engine::Material& material,
                              const std::array<Engine::Ref<Engine::RenderTexture>, 3>& textures);
    static void ReleaseMaterialRenderTextures(Engine::Material& mat);
    void SetInGameFeat(bool value);
    /// Renders the body's camera into the look's preview, resizing the preview to the camera's target first.
    void CaptureTexture2D(AvatarSavedData& asd);

    // Item queries, new marks and incompatibilities.
    bool IsLocked(int value, PersonalizationType personalizationType, int type) const;
    bool IsNew(int value, PersonalizationType personalizationType, int type) const;
    bool IsEmpty(int value, PersonalizationType personalizationType, int type) const;
    void SetNew(int value, PersonalizationType personalizationType, int type, bool newValue);
    bool HasNewChromas(int value, AccessoryType type) const;
    bool HasColorsOrChromas(int value, PersonalizationType personalizationType, int type) const;
    /// Null with an error for kinds that hold no unlockable items.
    std::shared_ptr<UnlockablePersonalization> GetUnlockablePersonalization(PersonalizationType personalizationType,
                                                                            int value, int enumValue) const;
    void SetHoveredPersonalization(PersonalizationType personalizationType, int value, int enumValue);
    Engine::Ref<Engine::Sprite> GetBlendshapeIcon(int value, BlendshapeType type) const;
    static bool IsCosmetic(PersonalizationType personalizationType, int type);
    std::vector<std::shared_ptr<Accessory>> CheckIncompatibilities(int value, PersonalizationType personalizationType,
                                                                   int type, bool remove, bool preview);
    /// Against a set of 23 accessory positions; the body is not touched.
    std::set<std::string> CheckIncompatibilities(int value, PersonalizationType personalizationType, int type,
                                                 const std::vector<int>& equipped) const;
    void RestoreIncompatibilities();
    void InitNewPersonalizations();
    void PopulateIncompatibilities();

    // Single changes.
    std::shared_ptr<UnlockablePersonalization> SetPersonalization(PersonalizationType personalizationType, int value,
                                                                  int type, bool isPreview);
    std::shared_ptr<Chroma> SetChroma(int chromaIndex, AccessoryType type, bool isPreview);
    std::shared_ptr<Accessory> SetColor(AccessoryType type, int subColorIndex, int value, int fadeValue,
                                        const Engine::Color& color, bool isPreview);
    std::shared_ptr<TypedColor> GetEquippedColor(AccessoryType type, int subColorIndex) const;
    void SaveAccessory(int i, AccessoryType type);
    int GetPersonalizationIndex(PersonalizationType personalizationType, int type) const;

    // Undo.
    void ResetPersonalizationPreview(PersonalizationType personalizationType, int type);
    void ResetAccessoryPreview(AccessoryType type);
    void ResetAccessoriesPreview();
    void ResetBlendshapePreview(BlendshapeType type);
    void ResetBlenshapesPreview();
    void ResetAnimationPreview(PersonalizableAnimationType type);
    void ResetAnimationsPreview();
    void RestoreColorsBackup();
    void RestoreChromasBackup();
    void ResetSkinPreview();

    // Changes applied twice around a hidden frame, so that the second runs on a body without the destroyed models.
    Engine::Routine SetAvatarRefresh(std::shared_ptr<AvatarSavedData> asd, bool isPreview, bool isSkin);
    Engine::Routine SetAccessoryRefresh(int value, AccessoryType type, bool isPreview);
    Engine::Routine ResetAccessoryPreviewRefresh(AccessoryType type);
    Engine::Routine ResetSkinPreviewRefresh();
    /// Runs one of those on the edition's routine host, which hiding the body does not stop; without a host it logs
    /// an error and runs nothing.
    Engine::RoutineHandle StartRefresh(Engine::Routine routine);

    // Preview pictures by look position, 0 to 4.
    Engine::Ref<Engine::Texture> GetAvatarPreview(int lookIndex) const;
    /// Puts the 2024 profile manager's picture of a new profile there; nothing without a profile manager.
    void SetDefaultPreview(int index);
    void SetAvatarPreview(int lookIndex, Engine::Texture* texture);

    // Content, set up on the body template.
    Engine::Ref<Engine::AnimatorOverrideController> overrideControllerMenu;
    Engine::Ref<Engine::AnimatorOverrideController> overrideControllerCustomization;
    Engine::Ref<Engine::RuntimeAnimatorController> pictureAnimator;
    Engine::Ref<Engine::Camera> Camera;
    std::vector<std::shared_ptr<AccessoriesListReference>> accessoriesLists;
    std::vector<TypedBone> personalizationsBones;
    std::vector<AdditionalTypedBone> personalizationsAdditionalBones;
    Engine::Ref<AvatarSkinCollection> avatarSkins;
    std::vector<PersonalizableAnimationTypedList> personalizationsAnimations;
    Engine::Ref<TitleCollection> personalizationTitles;
    std::vector<BlendshapePossibilities> Blendshapes;
    std::vector<PersonalizationBlendshapePreset> PersonalizationBlendshapes;
    std::vector<Engine::Ref<Engine::Material>> HeadCustomMats;
    Engine::Ref<Engine::SkinnedMeshRenderer> HeadGeo;
    std::vector<Engine::Ref<Engine::Material>> HandsCustomMats;
    Engine::Ref<Engine::SkinnedMeshRenderer> HandsGeo;
    std::array<Engine::Ref<Engine::SkinnedMeshRenderer>, 2> EyesGeo;
    Engine::Ref<Event::GameEvent> StateChanged;
    Engine::Ref<Event::GameEvent> AnimationPersonnalized;
    Engine::Ref<Event::GameEvent> ValidGeneric;
    Engine::Ref<Quorvel::DataAssets::Variables::BooleanOnChangeVariable> IsIngame;
    Engine::Ref<Quorvel::DataAssets::Variables::BooleanOnChangeVariable> IsResults;
    Engine::Ref<Quorvel::DataAssets::Variables::BooleanOnChangeVariable> IsPersonnalisation;
    Engine::Ref<Quorvel::DataAssets::Variables::StringOnChangeVariable> CustomizationSet;
    /// The clipping-plane adjuster of the capture camera; its "UpdateClipping" runs before a capture.
    Engine::Ref<Engine::Behaviour> CameraClippingPlane;
    std::int32_t genreIndex = 0;

    /// Set by the manager: the body is shown as a picture and keeps the picture controller.
    bool isPicture = false;

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;
    /// After every other late update, so that a frame's changes are all in before the bake.
    int ExecutionOrder() const override { return 1000; }

private:
    // Lookups that return null for a missing list or a position outside it.
    AccessoriesList* FindAccessoriesList(AccessoryType type) const;
    std::shared_ptr<Accessory> AccessoryAt(AccessoryType type, int position) const;
    std::shared_ptr<Chroma> ChromaAt(const Accessory& accessory, int position) const;
    std::shared_ptr<PersonalizableAnimation> AnimationAt(PersonalizableAnimationType type, int position) const;
    std::shared_ptr<AvatarSkin> SkinAt(int position) const;
    std::shared_ptr<PersonalizableTitle> TitleAt(int position) const;
    Engine::Transform* BoneOf(AccessoryType type) const;
    Engine::Transform* BoneOf(AdditionalBones bone) const;
    std::vector<Engine::Ref<Engine::Material>>& CompositingInstancesOf(AccessoryType type);
    Engine::Material* BodyMaterial(Engine::SkinnedMeshRenderer* renderer, const std::string& fragment) const;

    void CreateCompositingInstances();
    void DestroyModel(Engine::Ref<Engine::GameObject>& model);
    /// Gives back the compositing render textures of head and hands to the pool.
    void ReleaseCompositingTextures();
    /// Puts the source's maps on the body's materials when they are what it would bake; false when it must bake.
    bool TakeSourceBakes();
    /// The maps on the body's materials are given back only when they are its own.
    void ReleaseOwnMaps();
    void ApplyChroma(const TextureASNVariable* variable, bool metallic, Engine::Material& material, int chromaShown);
    void ClearLayer(AccessoryType type);
    void SetCustomizationSet(const std::string& name);
    TexturesCacheEntry* FindDefaultTextures(const Engine::Material& material);

    std::array<Engine::Ref<Engine::GameObject>, c_TypeCount> storedAccessories;
    std::array<Engine::Ref<Engine::GameObject>, c_HandClothesCount> storedHandClothes;
    std::array<Engine::Ref<Engine::GameObject>, c_HandJewelsCount> storedHandJewels;
    std::array<int, c_TypeCount> storedChromasIndexes{};
    std::array<int, c_TypeCount> storedChromasIndexesBackUp{};
    std::array<int, c_AnimationCount> storedAnimationsIndexes{};
    std::vector<std::shared_ptr<TypedColor>> storedColors;
    std::vector<std::shared_ptr<TypedColor>> storedColorsBackUp;
    std::map<AccessoryType, RemovedIncompatibility> _removedIncompatibilities;
    std::array<int, c_TypeCount> accessoriesPreviewIndexes{};
    std::array<int, c_TypeCount> accessoriesIndexes{};
    std::array<int, c_BlendshapeCount> storedBlendshapesIndexes{};
    int storedTitle = 0;
    int currentTitle = 0;
    std::array<Engine::Ref<Engine::Texture>, c_PreviewCount> AvatarsPreviews;
    std::vector<Engine::Ref<Engine::Material>> HeadCustomMatsInstance;
    std::vector<Engine::Ref<Engine::Material>> HandsCustomMatsInstance;
    std::array<Engine::Ref<Engine::RenderTexture>, 3> renderTexturesHead;
    std::array<Engine::Ref<Engine::RenderTexture>, 3> renderTexturesHands;
    bool _previewAnimations = false;
    Engine::Vector2Int resolution{1024, 1024};
    bool mustBake = false;
    Engine::Ref<AvatarRender> _bakesSource;
    bool _bakesShared = false;  // the maps on the body's materials are the source's, not its own
    int _refreshCount = 0;
    // By the material's handle, so that a destroyed material never matches a new one at the same address.
    std::vector<std::pair<Engine::Ref<Engine::Material>, TexturesCacheEntry>> _defaultTexturesCache;
    // Each set in the order the accessories were first met, so that the answers do not depend on addresses.
    std::map<std::string, std::vector<std::shared_ptr<Accessory>>> _incompatibilitiesByAccessory;
};

}  // namespace Quorvel::ZR2024
