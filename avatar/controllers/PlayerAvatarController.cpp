/*
 * Keeps a player's look in m_Model and mirrors it on the body view. Loading fills the model and
 * then rebuilds the view from it, either at once or through LoadCustosAndInitView, which first
 * loads the worn assets and afterwards waits for the bake. The setters write the model first when
 * applyToModel is true, then the view, because dressing the view reads colours and chroma back
 * from the model. The FromModel methods replay stored choices onto the view without writing the
 * model. Ids are resolved through the catalogue, and a current id of 0 counts as nothing chosen.
 */
#include "avatar/controllers/PlayerAvatarController.h"

#include <fmt/format.h>

#include "avatar/catalogue/Accessory.h"
#include "avatar/catalogue/CustoBlendshape.h"
#include "avatar/catalogue/CustoTitle.h"
#include "avatar/catalogue/CustomizationAssetsDatabase.h"
#include "avatar/manager/AvatarManagerBase.h"
#include "avatar/random/AvatarRandomizer.h"
#include "avatar/view/PlayerAvatarView.h"
#include "engine/core/log/Log.h"
#include "engine/scene/GameObject.h"
#include "game/config/GameConfig.h"
#include "game/screens/routines/BehaviourManager.h"

namespace Quorvel {
namespace {

Engine::Ref<CustomizationAssetsDatabase> Catalogue() {
    return CustomizationAssetsDatabase::GetInstance();
}

}  // namespace

// Fills the model and the id but does not build the body; that takes one of the load, init or
// restore methods.
PlayerAvatarController::PlayerAvatarController(const AvatarSavedData& asd, Engine::Ref<PlayerAvatarView> view)
    : BaseAvatarController(view, AvatarType::Player), m_Model(std::make_shared<AvatarModel>()), m_Id(asd.id) {
    m_Model->LoadFromASD(asd);
}

PlayerAvatarController::PlayerAvatarController(Engine::AssetReference reference, const AvatarSavedData& asd,
                                               Engine::Ref<PlayerAvatarView> view)
    : BaseAvatarController(std::move(reference), view, AvatarType::Player),
      m_Model(std::make_shared<AvatarModel>()),
      m_Id(asd.id) {
    m_Model->LoadFromASD(asd);
}

Engine::Ref<PlayerAvatarView> PlayerAvatarController::View() const {
    return BaseAvatarController::View().As<PlayerAvatarView>();
}

// For paths that need a body. Code that can run after the body is gone, such as OnUnload and the
// loading routine, takes View() and tests it instead.
PlayerAvatarView& PlayerAvatarController::Body() const {
    return *View();
}

// shared_from_this throws std::bad_weak_ptr unless a shared_ptr already owns the controller, so
// this cannot be called from a constructor or on an instance held in another way.
std::weak_ptr<PlayerAvatarController> PlayerAvatarController::WeakSelf() {
    return std::static_pointer_cast<PlayerAvatarController>(shared_from_this());
}

Engine::Ref<Engine::Texture2D> PlayerAvatarController::AvatarPreview() const {
    AvatarManagerBase* manager = AvatarManagerBase::Instance();
    return manager != nullptr ? manager->GetPreviewForAvatarID(Id()) : nullptr;
}

// Called by Unload before the body is disabled and destroyed. The model is released even when the
// view has already gone.
void PlayerAvatarController::OnUnload() {
    if (const Engine::Ref<PlayerAvatarView> view = View()) {
        view->Release();
    }
    m_Model->Release(false);
}

void PlayerAvatarController::LoadFromASD(const AvatarSavedData& asd) {
    // The model is filled before the body is touched, since the body is built from it.
    m_Model->LoadFromASD(asd);
    m_Id = asd.id;
    Body().InitFromModel(m_Model.get());
}

// Model and id change during the call, so queries answer for the new look while the body may still
// show the old one. onLoadComplete is called only when the routine reaches its end: a dropped
// controller, a missing view, an exception while building or an inactive body during the bake ends
// it without the call.
void PlayerAvatarController::LoadFromASDAsync(const AvatarSavedData& asd, LoadCompleteEvent onLoadComplete) {
    m_Model->LoadFromASD(asd);
    m_Id = asd.id;
    Engine::Routine routine = LoadCustosAndInitView(WeakSelf(), m_Model, std::move(onLoadComplete));
    if (const Engine::Ref<BehaviourManager> host = BehaviourManager::Instance(Engine::Edition::ZR2025)) {
        host->StartRoutine(std::move(routine));
        return;
    }
    // Without the game side's host the routine still runs; it holds the controller only weakly.
    Engine::Routines::Start(nullptr, std::move(routine));
}

Engine::Routine PlayerAvatarController::LoadFromASDAsync(const AvatarSavedData& asd) {
    // Model and id are already changed when the routine is returned; what remains for it is
    // loading the assets and rebuilding the body.
    m_Model->LoadFromASD(asd);
    m_Id = asd.id;
    return LoadCustosAndInitView(WeakSelf(), m_Model, nullptr);
}

// With applyToModel false the body shows the given model while m_Model keeps its own look, which
// is what RestoreModel goes back to.
void PlayerAvatarController::InitFromModel(const AvatarModel& model, bool applyToModel) {
    if (applyToModel) {
        m_Model->CopyFrom(model);
    }
    Body().InitFromModel(&model);
}

// The routine shares ownership of the model, so the caller may let go of its pointer. A null model
// copies nothing and leaves the body's look unchanged, though the avatar is still enabled.
Engine::Routine PlayerAvatarController::InitFromModelAsync(std::shared_ptr<AvatarModel> model, bool applyToModel) {
    if (applyToModel && model) {
        m_Model->CopyFrom(*model);
    }
    return LoadCustosAndInitView(WeakSelf(), std::move(model), nullptr);
}

void PlayerAvatarController::RestoreModel() {
    Body().InitFromModel(m_Model.get());
}

Engine::Routine PlayerAvatarController::RestoreModelAsync() {
    return LoadCustosAndInitView(WeakSelf(), m_Model, nullptr);
}

// Writes the model's look, not the body's, so a change that was only previewed is not saved.
void PlayerAvatarController::SaveToASD(AvatarSavedData& asd) const {
    asd.id = Id();
    m_Model->SaveToASD(asd);
}

// Static and with parameters by value, because a coroutine keeps copies of its parameters in its
// frame: the model stays alive across the waits, while the controller is held weakly and may go.
Engine::Routine PlayerAvatarController::LoadCustosAndInitView(std::weak_ptr<PlayerAvatarController> self,
                                                              std::shared_ptr<AvatarModel> model,
                                                              LoadCompleteEvent onLoadComplete) {
    Engine::Ref<PlayerAvatarView> view;
    // The strong pointer ends with this block, so the waits below do not keep a dropped controller
    // alive. Enabling comes this early because the bake loop gives up on an inactive body.
    if (const std::shared_ptr<PlayerAvatarController> controller = self.lock()) {
        controller->Enable();
        view = controller->View();
    }
    if (!model || !view) {
        co_return;
    }
    co_await model->LoadCustosAndGraphicAssets();
    // The slot may have dropped the avatar while its assets loaded.
    if (self.expired() || !view) {
        co_return;
    }
    // A failed build is logged and ends the routine here, so the base is not shown by it and the
    // callback is not called.
    try {
        view->InitFromModel(model.get());
    } catch (const std::exception& exception) {
        Engine::Log::Exception(exception, view.Get());
        co_return;
    }
    // Polls once a frame until the view no longer asks for a bake. The view is tested again on
    // each pass because the body can be destroyed between frames.
    while (view && view->ShouldBake()) {
        if (!view->GetGameObject()->ActiveInHierarchy()) {
            Engine::Log::Error(
                "[PlayerAvatarController].LoadCustosAndInitView - Baking can't be done if the View is not "
                "active");
            co_return;
        }
        co_await Engine::NextFrame();
    }
    // The loop also ends when the body disappears, and the controller may have been dropped during
    // the bake, so both are checked once more before the view is used.
    if (self.expired() || !view) {
        co_return;
    }
    view->ShowBase(true);
    if (onLoadComplete) {
        onLoadComplete();
    }
}

bool PlayerAvatarController::IsEquipped(std::int32_t custoID, CustomizationAsset::Type custoType,
                                        std::int32_t type) const {
    if (custoType == CustomizationAsset::Type::Title) {
        return m_Model->TitleID() == custoID;
    }
    switch (custoType) {
        case CustomizationAsset::Type::Blendshape:
        case CustomizationAsset::Type::Accessory:
        case CustomizationAsset::Type::Chroma:
            return GetCurrentCustoID(custoType, type) == custoID;
        // Refused here rather than compared: GetCurrentCustoID answers 0 for kinds it does not
        // handle, which would match a custoID of 0.
        default:
            return false;
    }
}

// The meaning of subCustoType depends on custoType: it is cast to BlendshapeType for blend shapes
// and to AccessoryType for accessories and chromas, so a value must not be carried from one kind
// to the other.
std::int32_t PlayerAvatarController::GetCurrentCustoID(CustomizationAsset::Type custoType,
                                                       std::int32_t subCustoType) const {
    switch (custoType) {
        case CustomizationAsset::Type::Blendshape:
            return m_Model->GetBlendshapeID(static_cast<BlendshapeType>(subCustoType));
        case CustomizationAsset::Type::Accessory:
            return m_Model->GetAccessoryID(static_cast<AccessoryType>(subCustoType));
        // The model stores a chroma per accessory type, so the sub-type names the accessory slot
        // that wears it.
        case CustomizationAsset::Type::Chroma:
            return m_Model->GetChromaID(static_cast<AccessoryType>(subCustoType));
        case CustomizationAsset::Type::Title:
            return m_Model->TitleID();
        default:
            return 0;
    }
}

// custoID is written in either case; when the result is false it holds 0.
bool PlayerAvatarController::TryGetCurrentCustoID(CustomizationAsset::Type custoType, std::int32_t subCustoType,
                                                  std::int32_t& custoID) const {
    custoID = GetCurrentCustoID(custoType, subCustoType);
    return custoID != 0;
}

std::shared_ptr<CustomizationAsset> PlayerAvatarController::GetCurrentCustomization(CustomizationAsset::Type custoType,
                                                                                    std::int32_t subCustoType) const {
    const Engine::Ref<CustomizationAssetsDatabase> catalogue = Catalogue();
    return catalogue ? catalogue->GetCustoByID(GetCurrentCustoID(custoType, subCustoType)) : nullptr;
}

std::shared_ptr<TypedColor> PlayerAvatarController::GetColor(AccessoryType accessoryType,
                                                             std::int32_t subColorIndex) const {
    return m_Model->GetColor(accessoryType, subColorIndex);
}

void PlayerAvatarController::SetCustomization(std::int32_t custoID, bool applyToModel) {
    const Engine::Ref<CustomizationAssetsDatabase> catalogue = Catalogue();
    const std::shared_ptr<CustomizationAsset> customization = catalogue ? catalogue->GetCustoByID(custoID) : nullptr;
    if (!customization) {
        Engine::Log::Error(fmt::format(
            "[AvatarController].SetCustomization - Customization with ID {0} not found in database", custoID));
        return;
    }
    SetCustomization(customization, applyToModel);
}

// Chooses the path by the asset's actual class. An asset that is none of the three classes below
// changes nothing.
void PlayerAvatarController::SetCustomization(const std::shared_ptr<CustomizationAsset>& customization,
                                              bool applyToModel) {
    if (!customization) {
        return;
    }
    if (const auto blendshape = std::dynamic_pointer_cast<CustoBlendshape>(customization)) {
        if (applyToModel) {
            m_Model->SetBlendshape(blendshape->type, blendshape->CustoID);
        }
        Body().SetBlendshape(blendshape.get());
    } else if (const auto accessory = std::dynamic_pointer_cast<Accessory>(customization)) {
        ApplyAccessory(accessory, applyToModel);
    } else if (const auto title = std::dynamic_pointer_cast<CustoTitle>(customization)) {
        SetTitle(title, applyToModel);
    }
}

// Dresses the body in an accessory together with the colours and chroma the model stores for its
// type. The accessory must not be null. In a preview the model still names the earlier accessory,
// but the colours and chroma are looked up by type, so the new piece is shown with the choices
// stored for that slot.
void PlayerAvatarController::ApplyAccessory(const std::shared_ptr<Accessory>& accessory, bool applyToModel) {
    const AccessoryType type = accessory->type;
    // Written before the body is dressed, so that ManageAccessoryAlterations below gets a model
    // that already names the new accessory.
    if (applyToModel) {
        m_Model->SetAccessory(type, accessory->CustoID);
    }
    PlayerAvatarView& body = Body();
    body.SetAccessory(accessory);
    body.ManageAccessoryAlterations(accessory, m_Model.get());
    if (accessory->hasColor) {
        body.SetColor(accessory, 0, m_Model->GetColor(type, 0));
    }
    if (accessory->hasSecondaryColor) {
        body.SetColor(accessory, 1, m_Model->GetColor(type, 1));
    }
    int firstValid = -1;
    // The index returned in firstValid is not used: the chroma to show is the one the model
    // stores, not the first available. An accessory without a valid, unlocked chroma skips this
    // step and keeps the colours set above.
    if (accessory->HasValidAndUnlockedChromas(firstValid)) {
        const int chromaIndex = accessory->GetChromaIndex(m_Model->GetChromaID(type));
        // A chroma that this accessory does not list is not the model's: the body must not keep showing an
        // earlier one, which would never be saved.
        if (chromaIndex < 0) {
            body.RemoveChroma(accessory);
        } else {
            body.SetChroma(accessory, chromaIndex);
        }
    }
}

// No part of the body is touched for a title, so with applyToModel false the call has no effect.
void PlayerAvatarController::SetTitle(const std::shared_ptr<CustoTitle>& title, bool applyToModel) {
    if (title && applyToModel) {
        m_Model->SetTitleID(title->CustoID);
    }
}

void PlayerAvatarController::SetChroma(const std::shared_ptr<Accessory>& accessory, int chromaIndex,
                                       bool applyToModel) {
    if (!accessory) {
        return;
    }
    // Checked before the model or the body is changed, so an index without a chroma leaves both as
    // they were.
    if (!accessory->GetChroma(chromaIndex)) {
        Engine::Log::Error(fmt::format("[AvatarController].SetChroma - Chroma with ID {0} not found in database",
                                       accessory->GetChromaID(chromaIndex)));
        return;
    }
    if (applyToModel) {
        m_Model->SetChroma(*accessory, chromaIndex);
    }
    Body().SetChroma(accessory, chromaIndex);
}

void PlayerAvatarController::SetColor(const std::shared_ptr<Accessory>& accessory, std::int32_t subColorIndex,
                                      std::shared_ptr<TypedColor> typedColor, bool applyToModel) {
    if (!accessory) {
        return;
    }
    // A preview leaves the model's chroma in place, so SetColorsOrChromaFromModel can bring it
    // back after a colour has been tried on.
    if (applyToModel) {
        m_Model->RemoveChroma(accessory->type);
        m_Model->SetColor(accessory->type, subColorIndex, typedColor);
    }
    PlayerAvatarView& body = Body();
    // The chroma leaves the body in both modes and before the colour is set, because a free colour
    // and a chroma exclude each other.
    body.RemoveChroma(accessory);
    body.SetColor(accessory, subColorIndex, typedColor);
}

void PlayerAvatarController::SetCustomizationFromModel(CustomizationAsset::Type custoType, std::int32_t type) {
    // SetCustomization has no path for a chroma on its own. A stored chroma returns to the body
    // with its accessory, through ApplyAccessory or TrySetChromaFromModel.
    if (custoType == CustomizationAsset::Type::Chroma) {
        return;
    }
    std::int32_t custoID = 0;
    // When the model stores 0 for this slot, the body is left as it is, not cleared.
    if (TryGetCurrentCustoID(custoType, type, custoID)) {
        SetCustomization(custoID, false);
    }
}

// False means that the model has no chroma for this type or has one that this accessory does not
// list; the callers below then fall back to colours.
bool PlayerAvatarController::TrySetChromaFromModel(const std::shared_ptr<Accessory>& accessory) {
    if (!accessory) {
        return false;
    }
    const std::int32_t chromaID = m_Model->GetChromaID(accessory->type);
    if (chromaID == 0) {
        return false;
    }
    const int chromaIndex = accessory->GetChromaIndex(chromaID);
    if (chromaIndex < 0) {
        return false;
    }
    SetChroma(accessory, chromaIndex, false);
    return true;
}

void PlayerAvatarController::SetColorFromModel(const std::shared_ptr<Accessory>& accessory,
                                               std::int32_t subColorIndex) {
    if (!accessory) {
        return;
    }
    // Without a stored colour the body keeps what it shows. Otherwise SetColor runs as a preview,
    // which also takes the chroma off the body.
    if (std::shared_ptr<TypedColor> color = m_Model->GetColor(accessory->type, subColorIndex)) {
        SetColor(accessory, subColorIndex, std::move(color), false);
    }
}

void PlayerAvatarController::SetColorsOrChromaFromModel(const std::shared_ptr<Accessory>& accessory) {
    // A stored chroma wins: colours 0 and 1 are replayed only when it cannot be applied. Replaying
    // them after it would remove it again, since SetColor drops the body's chroma.
    if (accessory && !TrySetChromaFromModel(accessory)) {
        SetColorFromModel(accessory, 0);
        SetColorFromModel(accessory, 1);
    }
}

void PlayerAvatarController::SetColorOrChromaFromModel(const std::shared_ptr<Accessory>& accessory,
                                                       std::int32_t subColorIndex) {
    if (accessory && !TrySetChromaFromModel(accessory)) {
        SetColorFromModel(accessory, subColorIndex);
    }
}

bool PlayerAvatarController::HasIncompatibilities(std::int32_t custoID) const {
    std::optional<std::vector<std::int32_t>> incompatibilities;
    return CheckAndHideIncompatibilities(custoID, incompatibilities);
}

bool PlayerAvatarController::CheckAndHideIncompatibilities(
    std::int32_t custoID, std::optional<std::vector<std::int32_t>>& incompatibilities) const {
    // Cleared first, so that an early return does not leave the result of a previous call behind.
    incompatibilities.reset();
    const Engine::Ref<CustomizationAssetsDatabase> catalogue = Catalogue();
    const std::unordered_set<std::int32_t>* incompatible = nullptr;
    if (!catalogue || !catalogue->TryGetIncompabitilities(custoID, incompatible) || incompatible == nullptr) {
        return false;
    }
    for (const std::int32_t id : *incompatible) {
        CustomizationAssetsDatabase::IndexerElement element;
        // The index supplies the kind and sub-type that IsEquipped needs to look in the right
        // slot; ids missing from it are skipped. If 21 and 35 are incompatible with custoID and
        // only 35 is worn, the list becomes {35} and the result is true.
        if (!catalogue->TryGetIndexerElement(id, element) || !IsEquipped(id, element.CustoType, element.SubCustoType)) {
            continue;
        }
        // Created at the first match, so the list is either absent or has at least one id, and
        // has_value can serve as the result.
        if (!incompatibilities) {
            incompatibilities.emplace();
        }
        incompatibilities->push_back(id);
    }
    return incompatibilities.has_value();
}

void PlayerAvatarController::RemoveIncompatibilities(
    const std::optional<std::vector<std::int32_t>>& incompatibilities) {
    const Engine::Ref<CustomizationAssetsDatabase> catalogue = Catalogue();
    if (!incompatibilities || !catalogue) {
        return;
    }
    for (const std::int32_t id : *incompatibilities) {
        CustomizationAssetsDatabase::IndexerElement element;
        // Worn state is checked again because the list may have been collected earlier: if the
        // player has since changed that slot, the new choice must not be replaced. Ids that are
        // not accessories are passed over.
        if (!catalogue->TryGetIndexerElement(id, element) || element.CustoType != CustomizationAsset::Type::Accessory ||
            !IsEquipped(id, element.CustoType, element.SubCustoType)) {
            continue;
        }
        m_Model->ShowAccessory(static_cast<AccessoryType>(element.SubCustoType));
        ICustoAssetsSubDatabase* database = catalogue->GetSubDatabase(element.CustoType, element.SubCustoType);
        if (database == nullptr || database->Count() == 0) {
            continue;
        }
        int emptyIndex = 0;
        // Position 0 is a valid fallback because an empty sub-database was skipped just above.
        const int replacement = database->HasEmptyAsset(emptyIndex) ? emptyIndex : 0;
        if (const auto accessory = std::dynamic_pointer_cast<Accessory>(database->GetAsset(replacement))) {
            // Committed to the model too, so RestoreModel keeps the replacement.
            ApplyAccessory(accessory, true);
        }
    }
}

void PlayerAvatarController::ShowHiddenIncompatibilities(std::int32_t custoID) {
    const Engine::Ref<CustomizationAssetsDatabase> catalogue = Catalogue();
    std::optional<std::vector<std::int32_t>> equipped;
    if (!catalogue || !CheckAndHideIncompatibilities(custoID, equipped)) {
        return;
    }
    for (const std::int32_t id : *equipped) {
        CustomizationAssetsDatabase::IndexerElement element;
        if (!catalogue->TryGetIndexerElement(id, element) || element.CustoType != CustomizationAsset::Type::Accessory) {
            continue;
        }
        m_Model->ShowAccessory(static_cast<AccessoryType>(element.SubCustoType));
        if (const auto accessory = std::dynamic_pointer_cast<Accessory>(catalogue->GetCustoByID(id))) {
            // The id was found through IsEquipped, so the model already named it as worn; applying
            // it dresses the body in it again with its stored colours or chroma.
            ApplyAccessory(accessory, true);
        }
    }
}

// The result is not null: without a catalogue it is a newly made model with nothing drawn into it.
// Randomize relies on this when it dereferences the pointer.
std::shared_ptr<AvatarModel> PlayerAvatarController::GetRandomModel() const {
    auto model = std::make_shared<AvatarModel>();
    if (const Engine::Ref<CustomizationAssetsDatabase> catalogue = Catalogue()) {
        AvatarRandomizer(*catalogue, GameConfig::Instance().Get()).Randomize(*model);
    }
    return model;
}

void PlayerAvatarController::Randomize(bool applyToModel) {
    InitFromModel(*GetRandomModel(), applyToModel);
}

// The look is delivered through model, so the caller keeps its own pointer and reads it once the
// routine has finished, as RandomizeAsync does.
Engine::Routine PlayerAvatarController::GetRandomModelAsync(std::shared_ptr<AvatarModel> model) {
    return AvatarRandomizer::RandomizeAsync(Catalogue(), std::move(model));
}

Engine::Routine PlayerAvatarController::RandomizeAsync(bool applyToModel) {
    // Taken before the first wait, because the slot may drop the controller while the random look
    // is being drawn. After that wait the code goes through self and does not touch this.
    const std::weak_ptr<PlayerAvatarController> self = WeakSelf();
    const auto model = std::make_shared<AvatarModel>();
    co_await GetRandomModelAsync(model);
    Engine::Routine show;
    if (const std::shared_ptr<PlayerAvatarController> controller = self.lock()) {
        // With applyToModel true the look is committed to the model in this call, before the
        // body's assets are loaded. The strong pointer ends with the block, so the wait below
        // holds the controller only weakly.
        show = controller->InitFromModelAsync(model, applyToModel);
    }
    co_await show;
}

}  // namespace Quorvel
