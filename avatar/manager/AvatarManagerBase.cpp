#include "avatar/manager/AvatarManagerBase.h"

#include <fmt/format.h>
#include <cmath>

#include "avatar/animation/PlayerAvatarAnimations.h"
#include "avatar/bake/TextureBaker.h"
#include "avatar/catalogue/CustomizationAssetsDatabase.h"
#include "avatar/catalogue/ICustoWearers.h"
#include "avatar/components/AvatarScreenshot.h"
#include "avatar/controllers/ActorAvatarController.h"
#include "avatar/controllers/PlayerAvatarController.h"
#include "avatar/manager/ManagerPreviewSource.h"
#include "avatar/model/AvatarSavedData.h"
#include "avatar/view/PlayerAvatarView.h"
#include "engine/animation/controllers/AnimatorController.h"
#include "engine/core/log/Log.h"
#include "engine/core/object/ProcessState.h"
#include "engine/core/reflection/TypeOf.h"
#include "engine/graphics/textures/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "game/animators/AnimatorParameterSetter.h"
#include "game/save/CurrentSave.h"
#include "game/save/SaveGlobals.h"
#include "game/screens/stack/GameManager.h"
#include "game/songs/GameSong.h"
#include "online/save/GameSaveManager.h"
#include "online/save/SaveOutcome.h"

namespace Quorvel {
namespace {

const Engine::Registered<AvatarManagerBase> c_AvatarManagerBaseType;
const Engine::Registered<AvatarSetup> c_AvatarSetupType;

Engine::Ref<AvatarManagerBase>& TheInstance() {
    return Engine::ProcessState<Engine::Ref<AvatarManagerBase>>();
}

/// Lets the catalogue ask the manager, which the scene owns, without holding it.
class ManagerWearers : public ICustoWearers {
public:
    explicit ManagerWearers(AvatarManagerBase* manager) : m_Manager(manager) {}

    bool IsCustoIDEquipped(std::int32_t id) const override { return m_Manager && m_Manager->IsCustoIDEquipped(id); }

private:
    Engine::Ref<AvatarManagerBase> m_Manager;
};

Engine::Ref<Engine::Texture2D> NewPreviewTexture() {
    Engine::Ref<Engine::Texture2D> texture =
        Engine::Texture2D::Create(AvatarManagerBase::AVATAR_PREVIEW_WIDTH, AvatarManagerBase::AVATAR_PREVIEW_HEIGHT,
                                  Engine::TextureFormat::ARGB32, false);
    return texture;
}

void DestroyPreview(const AvatarDataEntry& entry) {
    if (entry.preview) {
        Engine::Destroy(entry.preview.Get());
    }
}

}  // namespace

void AvatarSetup::Describe(Engine::TypeBuilder<AvatarSetup>& type) {
    type.Field("transform", &AvatarSetup::transform);
    type.Field("rotation", &AvatarSetup::rotation);
    type.Field("parameterSetters", &AvatarSetup::parameterSetters);
}

void AvatarManagerBase::Describe(Engine::TypeBuilder<AvatarManagerBase>& type) {
    type.Field("avatarSetups", &AvatarManagerBase::avatarSetups);
    type.Field("IngameControllers", &AvatarManagerBase::IngameControllers);
    type.Field("PictureSetup", &AvatarManagerBase::PictureSetup);
    type.Field("AvatarPlaceholder", &AvatarManagerBase::AvatarPlaceholder);
    type.Field("isIngame", &AvatarManagerBase::isIngame);
    type.Field("isResult", &AvatarManagerBase::isResult);
    type.Field("Lighting", &AvatarManagerBase::Lighting);
    type.Field("Lights", &AvatarManagerBase::Lights);
    type.Field("LightsPicture", &AvatarManagerBase::LightsPicture);
    type.Field("TextureBaker", &AvatarManagerBase::m_TextureBaker);
    type.Field("defaultSkin", &AvatarManagerBase::defaultSkin);
    type.Method("SetLights", &AvatarManagerBase::SetLights);
    type.Method("ActivateLighting", &AvatarManagerBase::ActivateLighting);
    type.Method("UnloadCustomizationAvatar", &AvatarManagerBase::UnloadCustomizationAvatar);
    type.Method("UnloadScreenshotAvatar", &AvatarManagerBase::UnloadScreenshotAvatar);
    type.Method("ResetSelectedAvatars", &AvatarManagerBase::ResetSelectedAvatars);
    type.Method("ClearScreenshotQueue", &AvatarManagerBase::ClearScreenshotQueue);
}

AvatarManagerBase* AvatarManagerBase::Instance() {
    return TheInstance().Get();
}

void AvatarManagerBase::Awake() {
    TheInstance() = this;
    // Other players' looks are photographed here for the identity retrievers.
    ManagerPreviewSource::Register();
    m_Wearers = std::make_shared<ManagerWearers>(this);
    ICustoWearers::SetInstance(m_Wearers);
    GameSaveManager::OnGameLoaded(Engine::Edition::ZR2025)
        .Subscribe(this, &AvatarManagerBase::GameSaveManager_OnGameLoaded);
    AvatarGuide::OnEnableAvatar().Subscribe(this, &AvatarManagerBase::OnEnableAvatar);
    AvatarGuide::OnEnableActor().Subscribe(this, &AvatarManagerBase::OnEnableActor);
    AvatarGuide::OnDisableAvatar().Subscribe(this, &AvatarManagerBase::DisableAvatar);
    AvatarGuide::OnUnloadAvatar().Subscribe(
        this, [this](std::int32_t avatarIndex, AvatarGuide::Context context) { UnloadAvatar(avatarIndex, context); });
}

void AvatarManagerBase::OnDestroy() {
    GameSaveManager::OnGameLoaded(Engine::Edition::ZR2025).UnsubscribeAll(this);
    AvatarGuide::OnEnableAvatar().UnsubscribeAll(this);
    AvatarGuide::OnEnableActor().UnsubscribeAll(this);
    AvatarGuide::OnDisableAvatar().UnsubscribeAll(this);
    AvatarGuide::OnUnloadAvatar().UnsubscribeAll(this);
    // The bodies release what their looks hold, and the previews go with the manager that owns them.
    UnloadAvatars(0);
    for (const auto& [id, entry] : _avatarEntryByAvatarID) {
        DestroyPreview(entry);
    }
    _avatarEntryByAvatarID.clear();
    _screenshotQueue.clear();
    m_Wearers.reset();
    if (TheInstance().Get() == this) {
        TheInstance() = nullptr;
    }
    ManagerPreviewSource::UnregisterIfUnused();
}

void AvatarManagerBase::Update() {
    RunScreenshotQueue();
}

// Saved avatars.

std::vector<std::shared_ptr<AvatarSavedData>>& AvatarManagerBase::AvatarSavedDatas() const {
    return CurrentSave().saveAvatars.avatarsData;
}

std::shared_ptr<AvatarSavedData> AvatarManagerBase::DefaultAvatarSavedData() const {
    if (defaultSkin) {
        if (const std::shared_ptr<AvatarSkin> skin = defaultSkin->Value(); skin && skin->avatarSavedData) {
            return skin->avatarSavedData;
        }
    }
    return std::make_shared<AvatarSavedData>();
}

bool AvatarManagerBase::CanCreateNewAvatar() const {
    return AvatarSavedDatas().size() < c_MaxAvatars;
}

std::shared_ptr<AvatarSavedData> AvatarManagerBase::GetASDForAvatarID(std::int32_t avatarID) const {
    const auto entry = _avatarEntryByAvatarID.find(avatarID);
    return entry == _avatarEntryByAvatarID.end() ? nullptr : entry->second.avatarSavedData;
}

Engine::Ref<Engine::Texture2D> AvatarManagerBase::GetPreviewForAvatarID(std::int32_t avatarID) const {
    const auto entry = _avatarEntryByAvatarID.find(avatarID);
    return entry == _avatarEntryByAvatarID.end() ? nullptr : entry->second.preview;
}

std::int32_t AvatarManagerBase::GenerateAvailableAvatarID() const {
    std::int32_t id = 0;
    while (_avatarEntryByAvatarID.contains(id)) {
        ++id;
    }
    return id;
}

std::int32_t AvatarManagerBase::GenerateAvailableFakeAvatarID() const {
    std::int32_t id = -1;
    while (_avatarEntryByAvatarID.contains(id)) {
        --id;
    }
    return id;
}

std::shared_ptr<AvatarSavedData> AvatarManagerBase::CopyOfDefaultLook(std::int32_t id) const {
    const std::shared_ptr<AvatarSavedData> look = DefaultAvatarSavedData();
    if (const Engine::Ref<CustomizationAssetsDatabase> catalogue = CustomizationAssetsDatabase::GetInstance()) {
        return std::make_shared<AvatarSavedData>(id, *look, *catalogue);
    }
    look->id = id;
    return look;
}

void AvatarManagerBase::AddEntry(const std::shared_ptr<AvatarSavedData>& asd) {
    if (const Engine::Ref<CustomizationAssetsDatabase> catalogue = CustomizationAssetsDatabase::GetInstance()) {
        asd->ValidateIDs(*catalogue);
    }
    const auto existing = _avatarEntryByAvatarID.find(asd->id);
    if (existing != _avatarEntryByAvatarID.end()) {
        DestroyPreview(existing->second);
    }
    _avatarEntryByAvatarID[asd->id] = AvatarDataEntry{asd, GetEmptyTexture(asd->id), false};
}

bool AvatarManagerBase::TryCreateNewAvatar(std::shared_ptr<AvatarSavedData>& asd) {
    if (!CanCreateNewAvatar()) {
        asd = nullptr;
        return false;
    }
    asd = CopyOfDefaultLook(GenerateAvailableAvatarID());
    AddEntry(asd);
    AvatarSavedDatas().push_back(asd);
    return true;
}

void AvatarManagerBase::SaveAvatar(const std::shared_ptr<AvatarSavedData>& asd, int index,
                                   ScreenshotTakenCallback onScreenshotTaken) {
    const std::shared_ptr<PlayerAvatarController> controller = GetPlayerAvatarController(index);
    if (!asd || !controller) {
        return;
    }
    controller->SaveToASD(*asd);
    KeepInTheSave(asd);
    EnqueueScreenshot(asd, true, std::move(onScreenshotTaken));
    OnSavingAvatar.Raise(index);
    GameSaveManager::Instance(Engine::Edition::ZR2025).Save();
}

void AvatarManagerBase::KeepInTheSave(const std::shared_ptr<AvatarSavedData>& asd) {
    std::vector<std::shared_ptr<AvatarSavedData>>& avatars = AvatarSavedDatas();
    if (asd->id < 0 || std::ranges::find(avatars, asd) != avatars.end()) {
        return;
    }
    // A look made since the last write is not in a save that was read again meanwhile.
    const auto sameId = std::ranges::find_if(
        avatars, [&asd](const std::shared_ptr<AvatarSavedData>& look) { return look && look->id == asd->id; });
    if (sameId != avatars.end()) {
        *sameId = asd;
    } else {
        avatars.push_back(asd);
    }
}

std::shared_ptr<AvatarSavedData> AvatarManagerBase::CreateUnsavedAvatar() {
    std::shared_ptr<AvatarSavedData> asd = CopyOfDefaultLook(GenerateAvailableFakeAvatarID());
    AddEntry(asd);
    return asd;
}

void AvatarManagerBase::ForgetAvatar(std::int32_t avatarID) {
    const auto entry = _avatarEntryByAvatarID.find(avatarID);
    if (entry != _avatarEntryByAvatarID.end()) {
        DestroyPreview(entry->second);
        _avatarEntryByAvatarID.erase(entry);
    }
    _avatarIDByPlayerIndex.RemoveB(avatarID);
}

bool AvatarManagerBase::TryDeleteAvatar(const std::shared_ptr<AvatarSavedData>& asd) {
    std::vector<std::shared_ptr<AvatarSavedData>>& avatars = AvatarSavedDatas();
    if (!asd || asd->id < 0 || avatars.size() < 2) {
        return false;
    }
    std::erase(avatars, asd);
    GameSaveManager::Instance(Engine::Edition::ZR2025).Save();
    ForgetAvatar(asd->id);
    return true;
}

void AvatarManagerBase::DeleteUnsavedAvatar(const std::shared_ptr<AvatarSavedData>& asd) {
    if (asd && asd->id < 0) {
        ForgetAvatar(asd->id);
    }
}

// Players.

bool AvatarManagerBase::TryGetAvatarIDForPlayer(int playerIndex, std::int32_t& avatarID) const {
    return _avatarIDByPlayerIndex.TryGetValueA(playerIndex, avatarID);
}

std::shared_ptr<AvatarSavedData> AvatarManagerBase::GetASDForPlayer(int playerIndex) const {
    std::int32_t avatarID = 0;
    return TryGetAvatarIDForPlayer(playerIndex, avatarID) ? GetASDForAvatarID(avatarID) : nullptr;
}

Engine::Ref<Engine::Texture2D> AvatarManagerBase::GetPreviewForPlayer(int playerIndex) const {
    std::int32_t avatarID = 0;
    return TryGetAvatarIDForPlayer(playerIndex, avatarID) ? GetPreviewForAvatarID(avatarID) : nullptr;
}

bool AvatarManagerBase::IsAvatarIDSelected(std::int32_t avatarID) const {
    const auto entry = _avatarEntryByAvatarID.find(avatarID);
    return entry != _avatarEntryByAvatarID.end() && entry->second.selected;
}

void AvatarManagerBase::SetSelected(std::int32_t avatarID, bool selected) {
    const auto entry = _avatarEntryByAvatarID.find(avatarID);
    if (entry != _avatarEntryByAvatarID.end()) {
        entry->second.selected = selected;
    }
}

void AvatarManagerBase::SelectAvatarIDForPlayer(int playerIndex, std::int32_t avatarID) {
    int holder = 0;
    if (_avatarIDByPlayerIndex.TryGetValueB(avatarID, holder)) {
        UnselectAvatarForPlayer(holder);
    }
    std::int32_t current = 0;
    if (_avatarIDByPlayerIndex.TryGetValueA(playerIndex, current)) {
        SetSelected(current, false);
    }
    SetSelected(avatarID, true);
    _avatarIDByPlayerIndex.Associate(playerIndex, avatarID);
}

void AvatarManagerBase::UnselectAvatarForPlayer(int playerIndex) {
    std::int32_t avatarID = 0;
    if (_avatarIDByPlayerIndex.TryGetValueA(playerIndex, avatarID)) {
        SetSelected(avatarID, false);
    }
    _avatarIDByPlayerIndex.RemoveA(playerIndex);
}

void AvatarManagerBase::ResetSelectedAvatars() {
    std::vector<std::shared_ptr<AvatarSavedData>> unsaved;
    for (auto& [id, entry] : _avatarEntryByAvatarID) {
        entry.selected = false;
        if (id < 0) {
            unsaved.push_back(entry.avatarSavedData);
        }
    }
    for (const std::shared_ptr<AvatarSavedData>& asd : unsaved) {
        DeleteUnsavedAvatar(asd);
    }
    _avatarIDByPlayerIndex.Clear();
}

// Slots.

Engine::Transform* AvatarManagerBase::SlotTransform(int index) const {
    return IsSlot(index) ? avatarSetups[static_cast<std::size_t>(index)].transform.Get() : nullptr;
}

std::shared_ptr<BaseAvatarController> AvatarManagerBase::GetAvatarController(int index) const {
    return IsSlot(index) ? AvatarControllers[static_cast<std::size_t>(index)] : nullptr;
}

std::shared_ptr<PlayerAvatarController> AvatarManagerBase::GetPlayerAvatarController(int index) const {
    return std::dynamic_pointer_cast<PlayerAvatarController>(GetAvatarController(index));
}

std::shared_ptr<ActorAvatarController> AvatarManagerBase::GetActorAvatarController(int index) const {
    return std::dynamic_pointer_cast<ActorAvatarController>(GetAvatarController(index));
}

std::shared_ptr<ActorAvatarController> AvatarManagerBase::GetActorAvatarControllerByName(
    std::string_view actorName) const {
    for (int index = 0; index < c_SlotCount; ++index) {
        const std::shared_ptr<ActorAvatarController> controller = GetActorAvatarController(index);
        if (controller && controller->Actor() && controller->Actor()->Name() == actorName) {
            return controller;
        }
    }
    return nullptr;
}

bool AvatarManagerBase::TryGetAvatarType(int index, BaseAvatarController::AvatarType& type) const {
    const std::shared_ptr<BaseAvatarController> controller = GetAvatarController(index);
    type = controller ? controller->Type() : BaseAvatarController::AvatarType::Player;
    return controller != nullptr;
}

bool AvatarManagerBase::IsCustoIDEquipped(std::int32_t custoID) const {
    const Engine::Ref<CustomizationAssetsDatabase> catalogue = CustomizationAssetsDatabase::GetInstance();
    CustomizationAssetsDatabase::IndexerElement element;
    if (!catalogue || !catalogue->TryGetIndexerElement(custoID, element)) {
        return false;
    }
    for (int index = 0; index < c_SlotCount; ++index) {
        const std::shared_ptr<PlayerAvatarController> controller = GetPlayerAvatarController(index);
        if (!controller) {
            continue;
        }
        if (element.CustoType == CustomizationAsset::Type::Chroma) {
            // A chroma is worn on whichever accessory type carries it.
            for (const auto& [type, chromaID] : controller->Model()->ChromaIDs()) {
                if (chromaID == custoID) {
                    return true;
                }
            }
        } else if (controller->IsEquipped(custoID, element.CustoType, element.SubCustoType)) {
            return true;
        }
    }
    return false;
}

void AvatarManagerBase::ApplyGuide(Engine::Transform* guide, int avatarIndex) {
    Engine::Transform* slot = SlotTransform(avatarIndex);
    if (guide && slot) {
        slot->SetPosition(guide->Position());
        slot->SetRotation(guide->Rotation());
        slot->SetLocalScale(guide->LocalScale());
        avatarSetups[static_cast<std::size_t>(avatarIndex)].rotation = guide->LocalEulerAngles().y;
    }
    _currentRotation = 0.0f;
    RotateAvatar(avatarIndex, 0.0f);
}

void AvatarManagerBase::RotateAvatar(int avatarIndex, float r, std::optional<float> maxAngle) {
    const float offset = _currentRotation + r;
    if (maxAngle && *maxAngle <= std::abs(offset)) {
        return;
    }
    _currentRotation = offset;
    if (Engine::Transform* slot = SlotTransform(avatarIndex)) {
        const float yaw = avatarSetups[static_cast<std::size_t>(avatarIndex)].rotation - offset;
        slot->SetLocalEulerAngles(Engine::Vector3(0.0f, yaw, 0.0f));
    }
}

void AvatarManagerBase::UpdateAnimator(int avatarIndex) {
    const std::shared_ptr<BaseAvatarController> controller = GetAvatarController(avatarIndex);
    if (!controller || !controller->View()) {
        return;
    }
    IAvatarAnimations* animations = controller->View()->AvatarAnimations();
    if (!animations) {
        return;
    }
    animations->UpdateAnimator();
    for (const Engine::Ref<AnimatorParameterSetter>& setter :
         avatarSetups[static_cast<std::size_t>(avatarIndex)].parameterSetters) {
        if (setter) {
            setter->SetAnimator(animations->Animator().Get());
        }
    }
}

void AvatarManagerBase::UnloadAvatar(int avatarIndex) {
    const std::shared_ptr<BaseAvatarController> controller = GetAvatarController(avatarIndex);
    if (!controller) {
        return;
    }
    // Emptied first, so that nothing reached from the unload finds the body still in its slot.
    AvatarControllers[static_cast<std::size_t>(avatarIndex)] = nullptr;
    controller->Unload();
}

void AvatarManagerBase::UnloadAvatars(int fromIndex) {
    for (int index = std::max(fromIndex, 0); index < c_SlotCount; ++index) {
        UnloadAvatar(index);
    }
}

void AvatarManagerBase::UnloadAvatarIfDisabled(int avatarIndex) {
    const std::shared_ptr<BaseAvatarController> controller = GetAvatarController(avatarIndex);
    if (controller && !controller->IsEnabled()) {
        UnloadAvatar(avatarIndex);
    }
}

void AvatarManagerBase::UnloadDisabledAvatars(int fromIndex) {
    for (int index = std::max(fromIndex, 0); index < c_SlotCount; ++index) {
        UnloadAvatarIfDisabled(index);
    }
}

void AvatarManagerBase::FinishPlayerLoad(PlayerAvatarController& controller, int avatarIndex, bool isPicture) {
    const Engine::Ref<PlayerAvatarView> view = controller.View();
    if (isPicture && view) {
        if (auto* animations = dynamic_cast<PlayerAvatarAnimations*>(view->AvatarAnimations())) {
            animations->SetState(PlayerAvatarAnimations::State::Picture);
        }
    }
    // A body made while a song is on sings that song's moves once it goes on stage.
    const Engine::Ref<GameManager> game = GameManager::Instance();
    if (const auto* song = game ? dynamic_cast<const GameSong*>(game->CurrentGameSong().Get()) : nullptr) {
        controller.SetIngameAnimatorController(*song);
    }
    UpdateAnimator(avatarIndex);
    if (view) {
        view->SetupAvatarFeedback();
    }
}

Engine::Routine AvatarManagerBase::RandomizeBody(std::weak_ptr<PlayerAvatarController> body, bool madeHere,
                                                 int avatarIndex, std::shared_ptr<AvatarSavedData> asd,
                                                 bool isPreview) {
    if (body.expired()) {
        co_return;
    }
    co_await body.lock()->RandomizeAsync(!isPreview);
    const std::shared_ptr<PlayerAvatarController> drawn = body.lock();
    if (!drawn) {
        co_return;
    }
    drawn->SaveToASD(*asd);
    if (madeHere && GetPlayerAvatarController(avatarIndex) == drawn) {
        UnloadAvatar(avatarIndex);
    }
}

// Guides.

void AvatarManagerBase::OnEnableAvatar(Engine::Transform* tfm, std::int32_t index, AvatarGuide::Context context,
                                       std::shared_ptr<AvatarSavedData> asd,
                                       AvatarGuide::AvatarLoaded /*onAvatarLoaded*/) {
    std::shared_ptr<AvatarSavedData> shown;
    switch (context) {
        case AvatarGuide::Context::PlayerSelectedAvatar:
            shown = GetASDForPlayer(index);
            break;
        case AvatarGuide::Context::AvatarSavedData:
            shown = std::move(asd);
            break;
        case AvatarGuide::Context::AvatarCustomization:
            shown = CustomizationSetup ? CustomizationSetup->GetASD() : nullptr;
            break;
        default:
            break;
    }
    if (!shown) {
        return;
    }
    const int slot = context == AvatarGuide::Context::AvatarCustomization ? c_CustomizationSlot : index;
    LoadPlayerAvatar(tfm, shown, slot, false);
}

void AvatarManagerBase::OnEnableActor(Engine::Transform* t, std::int32_t index, Engine::Ref<Actor> actor,
                                      AvatarGuide::ActorLoaded /*onActorLoaded*/) {
    CurrentActor = actor;
    LoadActor(t, actor.Get(), index);
}

void AvatarManagerBase::DisableAvatar(std::int32_t avatarIndex, AvatarGuide::Context context) {
    const int slot = context == AvatarGuide::Context::AvatarCustomization ? c_CustomizationSlot : avatarIndex;
    if (const std::shared_ptr<BaseAvatarController> controller = GetAvatarController(slot)) {
        controller->Disable();
    }
}

void AvatarManagerBase::UnloadAvatar(std::int32_t avatarIndex, AvatarGuide::Context context) {
    if (context == AvatarGuide::Context::AvatarCustomization) {
        UnloadAvatar(c_CustomizationSlot);
    }
    UnloadAvatar(static_cast<int>(avatarIndex));
}

// Body loading: the base makes nothing.

std::shared_ptr<PlayerAvatarController> AvatarManagerBase::LoadPlayerAvatar(Engine::Transform* /*guide*/,
                                                                            std::shared_ptr<AvatarSavedData> /*asd*/,
                                                                            int /*avatarIndex*/, bool /*isPicture*/) {
    return nullptr;
}

void AvatarManagerBase::LoadPlayerAvatarAsync(
    Engine::Transform* /*guide*/, std::shared_ptr<AvatarSavedData> /*asd*/, int /*avatarIndex*/, bool /*isPicture*/,
    std::function<void(std::shared_ptr<PlayerAvatarController>)> /*callback*/) {}

Engine::Routine AvatarManagerBase::LoadPlayerAvatarAsyncCoroutine(Engine::Transform* /*guide*/,
                                                                  std::shared_ptr<AvatarSavedData> /*asd*/,
                                                                  int /*avatarIndex*/, bool /*isPicture*/) {
    return {};
}

void AvatarManagerBase::LoadActor(Engine::Transform* /*guide*/, Actor* /*actor*/, int /*avatarIndex*/) {}

void AvatarManagerBase::LoadActorAsync(Engine::Transform* /*guide*/, Actor* /*actor*/, int /*avatarIndex*/,
                                       std::function<void(bool)> /*callback*/) {}

Engine::Routine AvatarManagerBase::Randomize(Engine::Transform* /*avatarGuide*/, int /*avatarIndex*/,
                                             std::shared_ptr<AvatarSavedData> /*asd*/, bool /*isPreview*/) {
    return {};
}

// Previews.

Engine::Ref<Engine::Texture2D> AvatarManagerBase::CopyOfPicture(const Engine::Texture2D& picture,
                                                                std::int32_t avatarID) {
    Engine::Ref<Engine::Texture2D> copy =
        Engine::Texture2D::Create(picture.Width(), picture.Height(), picture.Format(), false);
    copy->SetName(fmt::format("Avatar Preview {}", avatarID));
    copy->LoadRawTextureData(picture.GetRawTextureData());
    copy->Apply();
    return copy;
}

Engine::Ref<Engine::Texture2D> AvatarManagerBase::GetEmptyTexture(std::int32_t avatarID) {
    Engine::Ref<Engine::Texture2D> texture = NewPreviewTexture();
    texture->SetName(fmt::format("Avatar Preview {}", avatarID));
    return texture;
}

Engine::Ref<Engine::Texture2D> AvatarManagerBase::CreatePreviewTexture(const std::vector<std::uint8_t>* previewData,
                                                                       Engine::Ref<Engine::Texture2D> fallback) {
    if (previewData == nullptr || previewData->empty()) {
        return fallback;
    }
    // A picture of another size would not fill the texture: the fill is refused before it starts.
    if (previewData->size() != c_PreviewDataSize) {
        Engine::Log::Error(fmt::format("[AvatarManager].CreatePreviewTexture - preview data of {} bytes refused",
                                       previewData->size()));
        return fallback;
    }
    Engine::Ref<Engine::Texture2D> texture = NewPreviewTexture();
    if (!LoadPreviewData(*texture, *previewData)) {
        Engine::Destroy(texture.Get());
        return fallback;
    }
    return texture;
}

Engine::Ref<Engine::Texture2D> AvatarManagerBase::LoadPreviewData(Engine::Texture2D& texture,
                                                                  const std::vector<std::uint8_t>& previewData) {
    if (previewData.size() != c_PreviewDataSize) {
        return nullptr;
    }
    try {
        texture.LoadRawTextureData(previewData);
        texture.Apply();
    } catch (const std::exception& error) {
        Engine::Log::Exception(error, &texture);
        return nullptr;
    }
    return &texture;
}

// Screenshots.

void AvatarManagerBase::EnqueueScreenshot(std::shared_ptr<AvatarSavedData> asd, bool cache,
                                          ScreenshotTakenCallback onScreenshotTaken) {
    _screenshotQueue.push_back(ScreenshotEntry{std::move(asd), cache, std::move(onScreenshotTaken)});
}

bool AvatarManagerBase::TryCancelScreenshot(const std::shared_ptr<AvatarSavedData>& asd) {
    if (!_screenshotQueue.empty() && _screenshotQueue.front().avatarSavedData == asd) {
        _screenshotQueue.pop_front();
        return true;
    }
    if (m_IsTakingScreenshot && _currentScreenshotAvatar == asd) {
        _cancelCurrentScreenshot = true;
        return true;
    }
    return false;
}

void AvatarManagerBase::RunScreenshotQueue() {
    if (m_IsTakingScreenshot || _screenshotQueue.empty()) {
        return;
    }
    ScreenshotEntry entry = std::move(_screenshotQueue.front());
    _screenshotQueue.pop_front();
    StartRoutine(RunScreenshot(std::move(entry)));
}

Engine::Routine AvatarManagerBase::RunScreenshot(ScreenshotEntry entry) {
    // Made before the wait: a lambda written inside a co_await expression would be destroyed twice.
    ScreenshotTakenCallback completion =
        [this, callback = std::move(entry.OnScreenshotTaken)](Engine::Ref<Engine::Texture2D> texture) {
            if (callback) {
                callback(texture);
            }
            if (_screenshotQueue.empty()) {
                UnloadScreenshotAvatar();
            }
        };
    co_await TakeScreenshot(entry.avatarSavedData, entry.Cache, std::move(completion));
}

Engine::Routine AvatarManagerBase::TakeScreenshot(std::shared_ptr<AvatarSavedData> asd, bool cache,
                                                  ScreenshotTakenCallback onScreenshotTaken) {
    if (LightsPicture) {
        LightsPicture->SetActive(true);
    }
    m_IsTakingScreenshot = true;
    _currentScreenshotAvatar = asd;

    const std::weak_ptr<PlayerAvatarController> body =
        asd ? LoadPlayerAvatar(nullptr, asd, c_ScreenshotSlot, true) : nullptr;
    if (body.expired()) {
        // Nothing to photograph: the set is put back as after a picture, and the caller, who may be waiting for
        // the picture to show it, gets the placeholder in its place: a copy of its own when it owns the pictures
        // that it is given, so that it cannot destroy the placeholder itself.
        EndScreenshot();
        Engine::Log::Warning("[AvatarManager].TakeScreenshot - no body for the look: the placeholder stands in", this);
        if (onScreenshotTaken) {
            onScreenshotTaken(cache || !AvatarPlaceholder ? AvatarPlaceholder
                                                          : CopyOfPicture(*AvatarPlaceholder, asd ? asd->id : 0));
        }
        co_return;
    }
    co_await Engine::Frames(2);

    if (!_cancelCurrentScreenshot) {
        Engine::Ref<Engine::Texture2D> texture;
        if (cache) {
            // Only the entry that holds this very look owns a preview to draw into; after a reload it is gone.
            const auto entry = _avatarEntryByAvatarID.find(asd->id);
            if (entry != _avatarEntryByAvatarID.end() && entry->second.avatarSavedData == asd) {
                texture = entry->second.preview;
            }
        } else {
            texture = GetEmptyTexture(asd->id);
        }
        const std::shared_ptr<PlayerAvatarController> controller = body.lock();
        const Engine::Ref<PlayerAvatarView> view = controller ? controller->View() : nullptr;
        if (texture && view && view->AvatarScreenshot) {
            if (auto* animations = dynamic_cast<PlayerAvatarAnimations*>(view->AvatarAnimations())) {
                animations->RandomPosePicture();
            }
            view->AvatarScreenshot->CaptureTexture2D(*texture);
            if (onScreenshotTaken) {
                onScreenshotTaken(texture);
            }
        } else {
            Engine::Log::Warning("[AvatarManager].TakeScreenshot - the avatar to photograph is gone", this);
        }
    }
    co_await Engine::Frames(2);
    EndScreenshot();
}

void AvatarManagerBase::EndScreenshot() {
    _currentScreenshotAvatar = nullptr;
    m_IsTakingScreenshot = false;
    // A cancel that came after the test above belongs to this screenshot, not to the next one.
    _cancelCurrentScreenshot = false;
    if (LightsPicture) {
        LightsPicture->SetActive(false);
    }
}

Engine::Routine AvatarManagerBase::InitAvatarsPreviews(std::vector<std::shared_ptr<AvatarSavedData>> avatars) {
    co_await Engine::Until([this] { return !m_IsTakingScreenshot && !m_BatchStarted; });
    m_BatchStarted = true;
    if (PictureSetup && !PictureSetup->ActiveInHierarchy()) {
        PictureSetup->SetActive(true);
    }
    for (const std::shared_ptr<AvatarSavedData>& avatar : avatars) {
        co_await TakeScreenshot(avatar, true, nullptr);
    }
    m_BatchStarted = false;
    UnloadScreenshotAvatar();
    SaveOutcome::Of(Engine::Edition::ZR2025).OnSaveLoaded.Raise();
    Engine::Log::Info("QB_End of Avatar Loading");
}

// Lighting.

void AvatarManagerBase::SetLights() {
    if (!Lights) {
        return;
    }
    const bool ingame = DataAssets::Variables::BooleanVariable::Read(isIngame.Get());
    const bool result = DataAssets::Variables::BooleanVariable::Read(isResult.Get());
    Lights->SetActive(!ingame && !result);
}

void AvatarManagerBase::ActivateLighting(bool activate) {
    if (Lighting) {
        Lighting->SetActive(activate);
    }
}

// Loading the save.

void AvatarManagerBase::GameSaveManager_OnGameLoaded(LoadReturnCode /*ret*/) {
    LoadAvatars();
}

void AvatarManagerBase::LoadAvatars() {
    for (const auto& [id, entry] : _avatarEntryByAvatarID) {
        DestroyPreview(entry);
    }
    _avatarEntryByAvatarID.clear();
    std::vector<std::shared_ptr<AvatarSavedData>>& avatars = AvatarSavedDatas();
    if (avatars.empty()) {
        avatars.push_back(CopyOfDefaultLook(GenerateAvailableAvatarID()));
    }
    // A later avatar with the same id replaces the entry of an earlier one.
    for (const std::shared_ptr<AvatarSavedData>& avatar : avatars) {
        if (avatar) {
            AddEntry(avatar);
        }
    }
    SaveOutcome::Of(Engine::Edition::ZR2025).OnSaveLoaded.Raise();

    // The previews are blank until photographed. Pictures queued for the looks of the earlier save would land
    // nowhere, so they make way for the new ones.
    std::erase_if(_screenshotQueue,
                  [](const ScreenshotEntry& entry) { return entry.Cache && !entry.OnScreenshotTaken; });
    for (const std::shared_ptr<AvatarSavedData>& avatar : avatars) {
        if (avatar && GetASDForAvatarID(avatar->id) == avatar) {
            EnqueueScreenshot(avatar, true, nullptr);
        }
    }
}

}  // namespace Quorvel
