/*
 * Dresses a player avatar from an AvatarModel and keeps its props, colours and chromas by
 * accessory type. InitFromModel resolves the model's IDs against the catalogue, and EquipAccessory
 * then loads props, adapts hair or nails and stores either colours or a chroma. Setters that
 * affect textures only queue the accessory at the baker, which LateUpdate runs and for which the
 * texture and colour getters below are meant. Init creates that baker, so it must come first:
 * without it the setters still store their values but queue nothing.
 */
#include "avatar/view/PlayerAvatarView.h"

#include <fmt/format.h>

#include "avatar/animation/PlayerAvatarAnimations.h"
#include "avatar/bake/PlayerAvatarBaker.h"
#include "avatar/bake/TextureBaker.h"
#include "avatar/catalogue/Accessory.h"
#include "avatar/catalogue/Chroma.h"
#include "avatar/catalogue/CustoBlendshape.h"
#include "avatar/catalogue/CustomizationAssetsDatabase.h"
#include "avatar/components/AvatarScreenshot.h"
#include "avatar/components/BlendshapesSynchronizer.h"
#include "avatar/lipsync/AvatarFeedback.h"
#include "avatar/lipsync/NoteReader.h"
#include "avatar/model/TypedColor.h"
#include "avatar/model/zr2025/AvatarModel.h"
#include "avatar/props/AccessoryProp.h"
#include "avatar/view/TextureASN.h"
#include "engine/core/log/Log.h"
#include "engine/core/reflection/TypeOf.h"
#include "engine/graphics/meshes/SkinnedMeshRenderer.h"
#include "engine/scene/GameObject.h"

namespace Quorvel {
namespace {

const Engine::Registered<PlayerAvatarView> c_PlayerAvatarViewType("Quorvel.PlayerAvatarView");

constexpr int c_AccessoryTypeCount = static_cast<int>(AccessoryType::Count);

const char* TrueFalse(bool value) {
    return value ? "True" : "False";
}

// Null when the accessory's graphic assets are of another kind; SetAccessory then leaves the
// avatar as it is, and the texture getters return an empty result.
Engine::Ref<AccessoryGraphicAssets> GraphicAssetsOf(Accessory& accessory) {
    return dynamic_cast<AccessoryGraphicAssets*>(accessory.GetGraphicAssets().Get());
}

// dynamic_cast gives null both for an unset variable and for one of another type, so either case
// reads as no texture set.
std::shared_ptr<TextureASN> TextureSetOf(const Engine::Ref<Engine::DataAsset>& variable) {
    const auto* set = dynamic_cast<const TextureASNVariable*>(variable.Get());
    return set != nullptr ? set->Value() : nullptr;
}

/// Props take the avatar's layer, so that the cameras that show the avatar show them too.
void SetLayerBelow(Engine::Transform& transform, int layer) {
    transform.GetGameObject()->SetLayer(layer);
    for (int child = 0; child < transform.ChildCount(); ++child) {
        SetLayerBelow(*transform.GetChild(child), layer);
    }
}

}  // namespace

const Engine::ShaderProperty& PlayerAvatarView::BaseColor() {
    static const Engine::ShaderProperty property("_BaseColor");
    return property;
}

const Engine::ShaderProperty& PlayerAvatarView::GlobalBrightness() {
    static const Engine::ShaderProperty property("_GlobalBrightness");
    return property;
}

// An ID of 0, or one that the catalogue does not hold, gives way to the database's default. With
// 12 in the catalogue and 99 not, 12 stays 12, while 0 and 99 become the default.
std::int32_t PlayerAvatarView::GetProperCustoID(const CustomizationAssetsDatabase& catalogue, std::int32_t modelId,
                                                const ICustoAssetsSubDatabase& database) {
    if (modelId != 0 && catalogue.ContainsID(modelId)) {
        return modelId;
    }
    return database.GetDefaultID();
}

void PlayerAvatarView::Describe(Engine::TypeBuilder<PlayerAvatarView>& type) {
    type.Field("HeadRenderer", &PlayerAvatarView::HeadRenderer);
    type.Field("HandRenderer", &PlayerAvatarView::HandRenderer);
    type.Field("LeftEyeRenderer", &PlayerAvatarView::LeftEyeRenderer);
    type.Field("RightEyeRenderer", &PlayerAvatarView::RightEyeRenderer);
    type.Field("locators", &PlayerAvatarView::locators);
    type.Field("additionnalLocators", &PlayerAvatarView::additionnalLocators);
    type.Field("avatarBase", &PlayerAvatarView::avatarBase);
    type.Field("AvatarFeedback", &PlayerAvatarView::AvatarFeedback);
    type.Field("AvatarScreenshot", &PlayerAvatarView::AvatarScreenshot);
    type.Field("NoteReader", &PlayerAvatarView::NoteReader);
    type.Field("PlayerAvatarAnimations", &PlayerAvatarView::PlayerAvatarAnimations);
}

// Defined where PlayerAvatarBaker is a complete type, which a std::unique_ptr to it needs in order
// to delete it.
PlayerAvatarView::PlayerAvatarView() = default;
PlayerAvatarView::~PlayerAvatarView() = default;

IAvatarAnimations* PlayerAvatarView::AvatarAnimations() const {
    return PlayerAvatarAnimations.Get();
}

// The base stays hidden until Init, so the avatar is not shown before it can be baked.
void PlayerAvatarView::Awake() {
    ShowBase(false);
}

// Enable() only reactivates the scene object. The base comes back through ShowBase(true), as Init
// calls it.
void PlayerAvatarView::Disable() {
    BaseAvatarView::Disable();
    ShowBase(false);
}

void PlayerAvatarView::Init(TextureBaker& baker) {
    _avatarBaker = std::make_unique<PlayerAvatarBaker>(*this, baker);
    m_IsInit = true;
    ShowBase(true);
}

// Setters queue their work during the frame and this one call takes it up, so several changes to a
// look need not each start a bake.
void PlayerAvatarView::LateUpdate() {
    if (m_IsInit && _avatarBaker) {
        _avatarBaker->BakeAndApply();
    }
}

bool PlayerAvatarView::ShouldBake() const {
    return _avatarBaker != nullptr && _avatarBaker->ShouldBake();
}

bool PlayerAvatarView::RenderersValid() const {
    return HeadRenderer && HandRenderer && LeftEyeRenderer && RightEyeRenderer;
}

// ---- A whole look ----

void PlayerAvatarView::InitFromModel(const AvatarModel* model) {
    // A null model leaves the current look untouched, stored colours included.
    if (model == nullptr) {
        return;
    }
    const Engine::Ref<CustomizationAssetsDatabase> catalogue = CustomizationAssetsDatabase::GetInstance();
    if (!catalogue) {
        Engine::Log::Error("[PlayerAvatarView].InitFromModel : no catalogue", this);
        return;
    }
    // A reused body would otherwise keep the previous look's colours wherever this one sets none.
    storedColors.clear();

    for (const auto& element : catalogue->BlendshapesByType.elements) {
        const std::shared_ptr<CustoBlendshapesDatabase> database =
            CustoBlendshapesDatabaseVariable::Read(element.value.Get());
        if (!database) {
            continue;
        }
        // A type that the model leaves at 0 is not skipped but set to its default, so a reused
        // body gets a value for it too.
        const std::int32_t id = GetProperCustoID(*catalogue, model->GetBlendshapeID(database->Type), *database);
        const auto blendshape = std::dynamic_pointer_cast<CustoBlendshape>(catalogue->GetCustoByID(id));
        if (blendshape) {
            SetBlendshape(blendshape.get());
        }
    }

    // Equips the model's accessory of one type, or the default. If the ID does not lead to an
    // Accessory, the type keeps what it had.
    const auto equipType = [&](AccessoryType type, const std::shared_ptr<AccessoriesDatabase>& database) {
        const std::int32_t id = GetProperCustoID(*catalogue, model->GetAccessoryID(type), *database);
        if (const auto accessory = std::dynamic_pointer_cast<Accessory>(catalogue->GetCustoByID(id))) {
            EquipAccessory(accessory, *model);
        }
    };
    const auto databaseOf = [&](const auto& element) { return AccessoriesDatabaseVariable::Read(element.value.Get()); };
    // The skin first: the order in which types are equipped is the order of the skin bake's layers.
    for (const auto& element : catalogue->AccessoriesByType.elements) {
        if (element.key == AccessoryType::Skin) {
            if (const auto database = databaseOf(element)) {
                equipType(AccessoryType::Skin, database);
            }
            break;
        }
    }
    for (const auto& element : catalogue->AccessoriesByType.elements) {
        // Already equipped by the loop above; a second pass would queue it again after other
        // types.
        if (element.key == AccessoryType::Skin) {
            continue;
        }
        if (const auto database = databaseOf(element)) {
            equipType(element.key, database);
        }
    }
}

void PlayerAvatarView::EquipAccessory(const std::shared_ptr<Accessory>& accessory, const AvatarModel& model) {
    // The props must be in place before the alterations, because hair flattening works on the hair
    // props that are equipped at that moment.
    SetAccessory(accessory);
    ManageAccessoryAlterations(accessory, &model);
    const Engine::Ref<CustomizationAssetsDatabase> catalogue = CustomizationAssetsDatabase::GetInstance();
    const std::int32_t chromaId = model.GetChromaID(accessory->type);
    // No chroma, or the empty one, means plain colours. The stored index has to go first, as the
    // texture getters prefer a usable chroma to any stored colour.
    if (chromaId == 0 || (catalogue && catalogue->IsCustoEmpty(chromaId))) {
        storedChromasIndexes.erase(accessory->type);
        if (const AvatarModel::ColorMap* colours = model.GetColors(accessory->type)) {
            for (const auto& [subColorIndex, colour] : *colours) {
                SetColor(accessory, subColorIndex, colour);
            }
        }
        return;
    }
    const int chromaIndex = accessory->GetChromaIndex(chromaId);
    // A chroma that the accessory does not list is none: keeping the earlier index would show a chroma that the
    // model does not hold.
    if (chromaIndex < 0) {
        RemoveChroma(accessory);
        return;
    }
    SetChroma(accessory, chromaIndex);
}

// ---- Single changes ----

void PlayerAvatarView::SetBlendshape(const CustoBlendshape* blendshape) {
    // Both failures share one message, so a logged True means that the renderers are fine and the
    // blendshape was null.
    if (blendshape == nullptr || !RenderersValid()) {
        Engine::Log::Error(std::string("SetBlendshape RenderersValid : ") + TrueFalse(RenderersValid()), this);
        return;
    }
    // Writes only the indexes that this blendshape lists; other weights on the head keep their
    // values.
    for (const CustoBlendshape::BlendshapeValue& value : blendshape->blendshapesValues) {
        HeadRenderer->SetBlendShapeWeight(value.index, static_cast<float>(value.value));
    }
}

// Changes the accessory of one type: queues its textures, swaps its props if the type has models,
// and drops a stored chroma index that does not suit it. Colours are left to SetColor.
void PlayerAvatarView::SetAccessory(const std::shared_ptr<Accessory>& accessory) {
    if (!accessory || !HeadRenderer) {
        return;
    }
    const Engine::Ref<AccessoryGraphicAssets> graphicAssets = GraphicAssetsOf(*accessory);
    if (!graphicAssets) {
        return;
    }
    if (_avatarBaker) {
        _avatarBaker->ManageBakingEnqueue(accessory);
    }
    if (CustomizationAsset::HasModelType(accessory->type)) {
        ApplyProps(*accessory, graphicAssets);
    }
    // The stored index came from the previous accessory of this type. Index 2 can stay on an
    // accessory with 3 chromas, if that chroma is unlocked and not empty, but is dropped on one
    // with 2.
    if (!ShouldUseChroma(*accessory)) {
        storedChromasIndexes.erase(accessory->type);
    }
}

void PlayerAvatarView::ApplyProps(const Accessory& accessory,
                                  const Engine::Ref<AccessoryGraphicAssets>& graphicAssets) {
    const AccessoryType type = accessory.type;
    if (const auto equipped = m_EquippedProps.find(type); equipped != m_EquippedProps.end()) {
        // The same accessory again keeps its loaded props, and a hidden one stays hidden.
        if (equipped->second->CustoID() == accessory.CustoID) {
            return;
        }
        equipped->second->UnloadProps();
        // The hidden record points to the list just unloaded; if it stayed, HideAccessory would
        // take the new props for hidden and return early.
        m_HiddenProps.erase(type);
    }
    auto list = std::make_shared<AccessoryPropsList>(accessory.CustoID, graphicAssets);
    m_EquippedProps[type] = list;
    list->LoadProps(locators.Get(type).Get(), additionnalLocators);
    for (const Engine::Ref<AccessoryProp>& prop : list->Props()) {
        if (prop) {
            SetLayerBelow(*prop->GetTransform(), GetGameObject()->Layer());
        }
    }
    // A beard has to move with the face, so it is tied to the head's blendshapes and to the
    // skeleton once its props are loaded.
    if (type == AccessoryType::Beard) {
        BindBeard(*list);
    }
}

void PlayerAvatarView::BindBeard(const AccessoryPropsList& list) {
    const std::vector<Engine::Ref<Engine::SkinnedMeshRenderer>> bodyRenderers =
        GetGameObject()->GetComponentsInChildren<Engine::SkinnedMeshRenderer>(true);
    for (const Engine::Ref<AccessoryProp>& prop : list.Props()) {
        if (!prop) {
            continue;
        }
        for (const Engine::Ref<BlendshapesSynchronizer>& synchronizer :
             prop->GetGameObject()->GetComponentsInChildren<BlendshapesSynchronizer>(true)) {
            synchronizer->CopyFromMesh = HeadRenderer;
        }
        // The beard's skin follows the avatar's skeleton: the body renderer that shares its mesh lends its bones.
        for (const Engine::Ref<Engine::SkinnedMeshRenderer>& beard :
             prop->GetGameObject()->GetComponentsInChildren<Engine::SkinnedMeshRenderer>(true)) {
            for (const Engine::Ref<Engine::SkinnedMeshRenderer>& body : bodyRenderers) {
                // The search covers everything below the avatar and can therefore meet the beard's
                // own renderer, which must not lend bones to itself. If several body renderers
                // share the mesh, the last one counts.
                if (body != beard && body->SharedMesh() == beard->SharedMesh()) {
                    beard->SetRootBone(body->RootBone().Get());
                    beard->SetBones(body->Bones());
                }
            }
        }
    }
}

// Hat and hair, like gloves and nails, can be equipped in either order. Hair or nails look up
// their counterpart in the model, while a hat or gloves apply their own flag to what is there.
// Without a model, hair is unflattened and nails are uncovered.
void PlayerAvatarView::ManageAccessoryAlterations(const std::shared_ptr<Accessory>& accessory,
                                                  const AvatarModel* model) {
    if (!accessory) {
        return;
    }
    const Engine::Ref<CustomizationAssetsDatabase> catalogue = CustomizationAssetsDatabase::GetInstance();
    const auto worn = [&](AccessoryType type) -> std::shared_ptr<Accessory> {
        // A hidden hat or pair of gloves counts as not worn, so the hair keeps its volume and the
        // nails show.
        if (model == nullptr || !catalogue || model->IsHidden(type)) {
            return nullptr;
        }
        return std::dynamic_pointer_cast<Accessory>(catalogue->GetCustoByID(model->GetAccessoryID(type)));
    };
    switch (accessory->type) {
        case AccessoryType::Hairs: {
            const std::shared_ptr<Accessory> hat = worn(AccessoryType::Hat);
            ApplyHairFlattening(hat && hat->Flatten);
            break;
        }
        case AccessoryType::Nails: {
            const std::shared_ptr<Accessory> gloves = worn(AccessoryType::Gloves);
            ApplyNailsCoverage(gloves && gloves->CoverNails);
            break;
        }
        case AccessoryType::Hat:
            ApplyHairFlattening(accessory->Flatten);
            break;
        case AccessoryType::Gloves:
            ApplyNailsCoverage(accessory->CoverNails);
            break;
        default:
            break;
    }
}

// Does nothing when no hair is equipped yet; the hair then checks for the hat itself in
// ManageAccessoryAlterations.
void PlayerAvatarView::ApplyHairFlattening(bool flattened) {
    const auto hairs = m_EquippedProps.find(AccessoryType::Hairs);
    if (hairs == m_EquippedProps.end()) {
        return;
    }
    for (const Engine::Ref<AccessoryProp>& prop : hairs->second->Props()) {
        if (!prop) {
            continue;
        }
        for (const RendererEntry& entry : prop->RendererEntries()) {
            // Shape 0 of a hair mesh is taken as its flattened form, at weight 100 for full and 0
            // for none. Meshes without shapes are passed over, as they have no index 0 to set.
            if (entry.IsSkinnedMeshRenderer() && entry.BlendshapeCount() > 0) {
                entry.SkinnedMeshRenderer()->SetBlendShapeWeight(0, flattened ? 100.0f : 0.0f);
            }
        }
    }
}

void PlayerAvatarView::ApplyNailsCoverage(bool covered) {
    if (!RenderersValid()) {
        Engine::Log::Error(fmt::format("ApplyNailsCoverage RenderersValid : {0}", TrueFalse(RenderersValid())), this);
        return;
    }
    const Engine::Ref<Engine::Material> nails = NailsMaterial();
    if (!nails) {
        return;
    }
    // The two settings go together: zero alpha hides the nails only on a material that blends, and
    // uncovering returns both to an opaque white.
    PlayerAvatarBaker::SetMaterialTransparent(*nails, covered);
    nails->SetColor(BaseColor(), covered ? Engine::Color(0, 0, 0, 0) : Engine::Color(1, 1, 1, 1));
}

void PlayerAvatarView::SetColor(const std::shared_ptr<Accessory>& accessory, int subColorIndex,
                                const std::shared_ptr<TypedColor>& typedColor) {
    if (!accessory) {
        return;
    }
    ColorsBySubIndex& colours = storedColors[accessory->type];
    // A null colour removes the stored one, after which GetColor falls back to the first colour of
    // the palette.
    if (typedColor) {
        colours[subColorIndex] = typedColor;
    } else {
        colours.erase(subColorIndex);
    }
    if (_avatarBaker) {
        _avatarBaker->ManageBakingEnqueue(accessory);
    }
}

// Only the lower bound is tested here. TryGetChromaID and TryGetChroma compare the index with the
// accessory's count when they read it, and an index past the end counts as no chroma.
void PlayerAvatarView::SetChroma(const std::shared_ptr<Accessory>& accessory, int chromaIndex) {
    if (!accessory || chromaIndex < 0 || accessory->ChromasCount() == 0) {
        return;
    }
    storedChromasIndexes[accessory->type] = chromaIndex;
    if (_avatarBaker) {
        _avatarBaker->ManageBakingEnqueue(accessory);
    }
}

void PlayerAvatarView::RemoveChroma(const std::shared_ptr<Accessory>& accessory) {
    if (!accessory) {
        return;
    }
    // The accessory is queued again after the erase, so that the bake finds no chroma and uses the
    // stored or default colours.
    storedChromasIndexes.erase(accessory->type);
    if (_avatarBaker) {
        _avatarBaker->ManageBakingEnqueue(accessory);
    }
}

// ---- Colours and textures for the baker ----

Engine::Color PlayerAvatarView::GetColor(const Accessory& accessory, int subColorIndex) const {
    // Sub-index 0 needs hasColor and 1 needs hasSecondaryColor; higher ones are not gated. The
    // answer is then the stored colour, else the first entry of the palette for that sub-index,
    // else white. An accessory without a second colour thus gives white for 1 even if a colour is
    // stored.
    const bool hasIt =
        subColorIndex == 0 ? accessory.hasColor : (subColorIndex == 1 ? accessory.hasSecondaryColor : true);
    if (!hasIt) {
        return Engine::Color::White();
    }
    if (const auto type = storedColors.find(accessory.type); type != storedColors.end()) {
        if (const auto colour = type->second.find(subColorIndex); colour != type->second.end() && colour->second) {
            return colour->second->GetColor();
        }
    }
    const Engine::Ref<CustomizationAssetsDatabase> catalogue = CustomizationAssetsDatabase::GetInstance();
    if (!catalogue || subColorIndex < 0) {
        return Engine::Color::White();
    }
    const auto palettes = catalogue->GetColorOptions(accessory.type);
    // Palettes are ordered by sub-index: with 2 palettes, sub-indexes 0 and 1 have a default and 2
    // gives white.
    if (subColorIndex >= static_cast<int>(palettes.size())) {
        return Engine::Color::White();
    }
    const auto& palette = palettes[static_cast<size_t>(subColorIndex)];
    if (!palette || palette->Count() == 0) {
        return Engine::Color::White();
    }
    return catalogue->GetColorOption(accessory.type, subColorIndex, 0);
}

// Rely on the return value and not on chromaID: for an empty chroma the ID is filled in although
// the answer is false.
bool PlayerAvatarView::TryGetChromaID(const Accessory& accessory, std::int32_t& chromaID) const {
    chromaID = 0;
    const auto stored = storedChromasIndexes.find(accessory.type);
    // The end test must come before stored->second is read.
    if (accessory.ChromasCount() == 0 || stored == storedChromasIndexes.end() || stored->second < 0 ||
        stored->second >= accessory.ChromasCount()) {
        return false;
    }
    chromaID = accessory.GetChromaID(stored->second);
    const Engine::Ref<CustomizationAssetsDatabase> catalogue = CustomizationAssetsDatabase::GetInstance();
    return !(catalogue && catalogue->IsCustoEmpty(chromaID));
}

bool PlayerAvatarView::TryGetChroma(const Accessory& accessory, std::shared_ptr<Chroma>& chroma) const {
    chroma = nullptr;
    const auto stored = storedChromasIndexes.find(accessory.type);
    if (accessory.ChromasCount() == 0 || stored == storedChromasIndexes.end() || stored->second < 0 ||
        stored->second >= accessory.ChromasCount()) {
        return false;
    }
    chroma = accessory.GetChroma(stored->second);
    // As with the ID, an empty chroma is handed out together with false.
    return chroma && !chroma->IsEmpty;
}

// A locked chroma is not shown even when its index is stored; the getters below then use the
// accessory's plain textures and colours.
bool PlayerAvatarView::ShouldUseChroma(const Accessory& accessory) const {
    std::int32_t chromaID = 0;
    return accessory.ChromasCount() > 0 && TryGetChromaID(accessory, chromaID) &&
           CustomizationAsset::IsValidAndUnlocked(chromaID);
}

PlayerAvatarView::TextureAndColor PlayerAvatarView::GetDefaultTextureAndColor(
    Accessory& accessory, Engine::Ref<AccessoryGraphicAssets>& graphicAssets) {
    graphicAssets = GraphicAssetsOf(accessory);
    if (!graphicAssets || accessory.IsEmpty) {
        return {};
    }
    std::shared_ptr<Chroma> chroma;
    // A chroma in use replaces the accessory's own texture completely. If it has no default
    // texture the result is empty, with no fallback to the plain one. Its texture comes with white
    // because its colours are its own.
    if (ShouldUseChroma(accessory) && TryGetChroma(accessory, chroma)) {
        if (std::shared_ptr<TextureASN> set = TextureSetOf(chroma->DefaultTexture)) {
            return {std::move(set), Engine::Color::White()};
        }
        return {};
    }
    if (std::shared_ptr<TextureASN> set = TextureSetOf(graphicAssets->DefaultTexture)) {
        return {std::move(set), GetColor(accessory, 0)};
    }
    return {};
}

PlayerAvatarView::TextureAndColor PlayerAvatarView::GetAdditionnalTextureAndColor(Accessory& accessory,
                                                                                  int subColorIndex) {
    const Engine::Ref<AccessoryGraphicAssets> graphicAssets = GraphicAssetsOf(accessory);
    if (!graphicAssets || accessory.IsEmpty) {
        return {};
    }
    std::shared_ptr<Chroma> chroma;
    // Unlike the default texture, a chroma without an additional one falls through to the
    // accessory's, tinted with the sub-index colour.
    if (ShouldUseChroma(accessory) && TryGetChroma(accessory, chroma)) {
        if (std::shared_ptr<TextureASN> set = TextureSetOf(chroma->AdditionalTexture)) {
            return {std::move(set), Engine::Color::White()};
        }
    }
    if (std::shared_ptr<TextureASN> set = TextureSetOf(graphicAssets->AdditionalTexture)) {
        return {std::move(set), GetColor(accessory, subColorIndex)};
    }
    return {};
}

PlayerAvatarView::MaskAndColor PlayerAvatarView::GetMaskAndColor(Accessory& accessory,
                                                                 Engine::Ref<AccessoryGraphicAssets>& graphicAssets) {
    graphicAssets = GraphicAssetsOf(accessory);
    // The mask carries the second colour, sub-index 1, and so has no place beside a chroma.
    // graphicAssets is tested first because Mask is read from it.
    if (!graphicAssets || ShouldUseChroma(accessory) || accessory.IsEmpty || !graphicAssets->Mask) {
        return {};
    }
    return {graphicAssets->Mask, GetColor(accessory, 1)};
}

// ---- Materials ----

Engine::Ref<Engine::Material> PlayerAvatarView::FindMaterial(Engine::SkinnedMeshRenderer* renderer,
                                                             std::string_view name) const {
    // Matches part of the name, so a material whose name carries a suffix is still found. The
    // first match wins.
    if (renderer == nullptr) {
        return nullptr;
    }
    for (const Engine::Ref<Engine::Material>& material : renderer->Materials()) {
        if (material && material->Name().find(name) != std::string::npos) {
            return material;
        }
    }
    return nullptr;
}

Engine::Ref<Engine::Material> PlayerAvatarView::CachedMaterial(Engine::Ref<Engine::Material>& cache,
                                                               Engine::SkinnedMeshRenderer* renderer,
                                                               std::string_view name) const {
    // A failed search leaves the cache empty and is repeated on the next call; a material once
    // found is reused without searching the renderer again.
    if (!cache) {
        cache = FindMaterial(renderer, name);
    }
    return cache;
}

Engine::Ref<Engine::Material> PlayerAvatarView::HeadMaterial() {
    return CachedMaterial(_headMat, HeadRenderer.Get(), "M_Head");
}

Engine::Ref<Engine::Material> PlayerAvatarView::HandsMaterial() {
    return CachedMaterial(_handsMat, HandRenderer.Get(), "M_Hands");
}

Engine::Ref<Engine::Material> PlayerAvatarView::EyeLashesMaterial() {
    return CachedMaterial(_eyeLashesMat, HeadRenderer.Get(), "M_Eyelashes");
}

Engine::Ref<Engine::Material> PlayerAvatarView::NailsMaterial() {
    return CachedMaterial(_nailsMat, HandRenderer.Get(), "M_Nails");
}

// Looked up afresh on each call, left eye first, and either entry can be null. The returned
// reference is to the member that the next call overwrites.
const std::array<Engine::Ref<Engine::Material>, 2>& PlayerAvatarView::EyesMaterial() {
    _eyesMats[0] = FindMaterial(LeftEyeRenderer.Get(), "M_Eyes");
    _eyesMats[1] = FindMaterial(RightEyeRenderer.Get(), "M_Eyes");
    return _eyesMats;
}

// Pupils, eyelashes and nails are materials of the body itself; other types take those of their
// equipped props, or none. Entries can be null, so callers test each one.
std::vector<Engine::Ref<Engine::Material>> PlayerAvatarView::GetAccessoryMaterials(AccessoryType type) {
    std::vector<Engine::Ref<Engine::Material>> materials;
    switch (type) {
        case AccessoryType::Pupils: {
            const auto& eyes = EyesMaterial();
            materials.assign(eyes.begin(), eyes.end());
            return materials;
        }
        case AccessoryType::Eyelashes:
            materials.push_back(EyeLashesMaterial());
            return materials;
        case AccessoryType::Nails:
            materials.push_back(NailsMaterial());
            return materials;
        default:
            break;
    }
    const auto equipped = m_EquippedProps.find(type);
    if (equipped == m_EquippedProps.end()) {
        return materials;
    }
    for (const Engine::Ref<AccessoryProp>& prop : equipped->second->Props()) {
        if (prop) {
            materials.insert(materials.end(), prop->Materials().begin(), prop->Materials().end());
        }
    }
    return materials;
}

void PlayerAvatarView::SetInFront(bool isInFront) {
    if (!RenderersValid()) {
        Engine::Log::Error(std::string("SetInFront RenderersValid : ") + TrueFalse(RenderersValid()), this);
        return;
    }
    const float brightness = isInFront ? 1.0f : 0.0f;
    const auto brighten = [brightness](const Engine::Ref<Engine::Material>& material) {
        if (material) {
            material->SetFloat(GlobalBrightness(), brightness);
        }
    };
    brighten(HeadMaterial());
    brighten(HandsMaterial());
    brighten(FindMaterial(LeftEyeRenderer.Get(), "M_Eyes"));
    brighten(FindMaterial(RightEyeRenderer.Get(), "M_Eyes"));
    // Eyelashes and nails get their brightness here, through their accessory types, along with the
    // props.
    for (int type = 0; type < c_AccessoryTypeCount; ++type) {
        for (const Engine::Ref<Engine::Material>& material : GetAccessoryMaterials(static_cast<AccessoryType>(type))) {
            brighten(material);
        }
    }
}

// ---- Props on and off ----

void PlayerAvatarView::HideAccessory(AccessoryType accessoryType) {
    // Hiding twice must not matter: the record in m_HiddenProps means that the props are already
    // off. They stay loaded and equipped.
    if (m_HiddenProps.contains(accessoryType)) {
        return;
    }
    const auto equipped = m_EquippedProps.find(accessoryType);
    if (equipped == m_EquippedProps.end() || equipped->second->Props().empty()) {
        return;
    }
    for (const Engine::Ref<AccessoryProp>& prop : equipped->second->Props()) {
        if (prop) {
            prop->GetGameObject()->SetActive(false);
        }
    }
    m_HiddenProps[accessoryType] = equipped->second;
}

void PlayerAvatarView::ShowHiddenAccessories(AccessoryType accessoryType) {
    const auto hidden = m_HiddenProps.find(accessoryType);
    if (hidden == m_HiddenProps.end()) {
        return;
    }
    for (const Engine::Ref<AccessoryProp>& prop : hidden->second->Props()) {
        if (prop) {
            prop->GetGameObject()->SetActive(true);
        }
    }
    // Erased only after the loop, which still reads the list through this iterator.
    m_HiddenProps.erase(hidden);
}

void PlayerAvatarView::ShowBase(bool show) {
    Engine::Log::Info(fmt::format("[PlayerAvatarView].ShowBase : {0}", TrueFalse(show)), this);
    // Skips the switch when the base is already in the wanted state; the log line above is written
    // either way.
    if (avatarBase && avatarBase->ActiveSelf() != show) {
        avatarBase->SetActive(show);
    }
}

void PlayerAvatarView::SetupAvatarFeedback() {
    if (AvatarFeedback) {
        AvatarFeedback->SetMaterials(*this);
    }
}

// Props are unloaded through m_EquippedProps alone, since HideAccessory takes its lists from
// there. Stored colours and chroma indexes stay; InitFromModel clears the colours and settles the
// chroma of each type it equips.
void PlayerAvatarView::Release() {
    if (_avatarBaker) {
        _avatarBaker->Release();
    }
    for (const auto& [type, list] : m_EquippedProps) {
        list->UnloadProps();
    }
    m_EquippedProps.clear();
    m_HiddenProps.clear();
}

}  // namespace Quorvel
