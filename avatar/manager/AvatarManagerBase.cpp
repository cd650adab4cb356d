#include "avatar/manager/AvatarManagerBase.h"

#include <fmt/format.h>
#include <cmath>

#include "avatar/catalogue/CustomizationAssetsDatabase.h"
#include "avatar/catalogue/ICustoWearers.h"
#include "avatar/model/AvatarSavedData.h"
#include "engine/animation/controllers/AnimatorController.h"
#include "engine/core/log/Log.h"
#include "engine/core/object/ProcessState.h"
#include "engine/core/reflection/TypeOf.h"
#include "engine/graphics/textures/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "game/animators/AnimatorParameterSetter.h"
#include "game/save/CurrentSave.h"
#include "game/save/SaveGlobals.h"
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
    m_Wearers = std::make_shared<ManagerWearers>(this);
    ICustoWearers::SetInstance(m_Wearers);
    GameSaveManager::OnGameLoaded(Engine::Edition::ZR2025)
        .Subscribe(this, &AvatarManagerBase::GameSaveManager_OnGameLoaded);
}

void AvatarManagerBase::OnDestroy() {
    GameSaveManager::OnGameLoaded(Engine::Edition::ZR2025).UnsubscribeAll(this);
    m_Wearers.reset();
    if (TheInstance().Get() == this) {
        TheInstance() = nullptr;
    }
}

void AvatarManagerBase::Update() {
    RunScreenshotQueue();
}

// Saved avatars.

std::vector<std::shared_ptr<AvatarSavedData>>& AvatarManagerBase::AvatarSavedDatas() const {
    return CurrentSave().saveAvatars.avatarsData;
}

std::shared_ptr<AvatarSavedData> AvatarManagerBase::DefaultAvatarSavedData() const {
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
}

}  // namespace Quorvel
