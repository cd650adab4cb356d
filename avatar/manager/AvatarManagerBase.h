#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "avatar/components/AvatarSkin.h"
#include "avatar/controllers/BaseAvatarController.h"
#include "avatar/guide/AvatarGuide.h"
#include "avatar/manager/AvatarSetup.h"
#include "avatar/manager/ScreenshotEntry.h"
#include "engine/scene/Behaviour.h"
#include "game/binding/variables/Families.h"
#include "game/containers/AssociativeMap.h"
#include "game/containers/EnumArray.h"
#include "game/songs/Theme.h"
#include "online/save/SaveStates.h"

namespace Engine {
class GameObject;
class RuntimeAnimatorController;
class Texture2D;
}  // namespace Engine

namespace Quorvel {

class Actor;
class ActorAvatarController;
class AvatarCustomizationSetup;
class ICustoWearers;
class PlayerAvatarController;
class TextureBaker;
struct AvatarSavedData;

/// A known saved avatar: the look itself (shared with the save), its preview, and whether a player has chosen it.
struct AvatarDataEntry {
    std::shared_ptr<AvatarSavedData> avatarSavedData;
    /// Shared by every holder: a screenshot into it updates what each of them shows.
    Engine::Ref<Engine::Texture2D> preview;
    bool selected = false;
};

/// The one 2025 avatar manager of the process. It keeps the player's saved avatars by id with their previews and
/// follows the save: on every load it rebuilds them from the "saveavatars" list (adding the default look to an empty
/// list), tells the backend manager that the save is loaded and then photographs each look into its preview. It
/// pairs avatars with player indexes, holds six avatar slots (0 to 3 the players, 4 the customisation, 5 the
/// photographed one) that the avatar guides fill and empty, takes screenshots one at a time from a queue, and
/// switches the avatar lights. Which bodies go into the slots, and how, is left to `AvatarManager` and
/// `AvatarManagerAddressables`. Lives as long as the app, reached through `Instance`. Main thread only.
class AvatarManagerBase : public Engine::Behaviour {
public:
    static constexpr int AVATAR_PREVIEW_WIDTH = 256;
    static constexpr int AVATAR_PREVIEW_HEIGHT = 256;
    /// Bytes of a preview's raw pixels: 256 x 256 in 32 bits.
    static constexpr std::size_t c_PreviewDataSize = 0x40000;
    static constexpr int c_SlotCount = 6;
    static constexpr int c_CustomizationSlot = 4;
    static constexpr int c_ScreenshotSlot = c_SlotCount - 1;
    static constexpr std::size_t c_MaxAvatars = 10;

    static void Describe(Engine::TypeBuilder<AvatarManagerBase>& type);

    /// Null until one exists.
    static AvatarManagerBase* Instance();

    // Saved avatars.
    std::vector<std::shared_ptr<AvatarSavedData>>& AvatarSavedDatas() const;
    /// A copy of the default skin's look; an empty look without a skin.
    std::shared_ptr<AvatarSavedData> DefaultAvatarSavedData() const;
    bool CanCreateNewAvatar() const;
    bool AvatarIDExists(std::int32_t avatarID) const { return _avatarEntryByAvatarID.contains(avatarID); }
    /// Null for an id without entry.
    std::shared_ptr<AvatarSavedData> GetASDForAvatarID(std::int32_t avatarID) const;
    Engine::Ref<Engine::Texture2D> GetPreviewForAvatarID(std::int32_t avatarID) const;
    const std::map<std::int32_t, AvatarDataEntry>& Entries() const { return _avatarEntryByAvatarID; }
    /// The smallest free id from 0 up.
    std::int32_t GenerateAvailableAvatarID() const;
    /// The first free id of -1, -2, ...
    std::int32_t GenerateAvailableFakeAvatarID() const;
    /// Adds a copy of the default look to the save's list, which is not written; false at the limit.
    bool TryCreateNewAvatar(std::shared_ptr<AvatarSavedData>& asd);
    /// An avatar for an edit that is not saved yet: a negative id, and not in the save's list.
    std::shared_ptr<AvatarSavedData> CreateUnsavedAvatar();
    /// Refuses nothing, unsaved avatars and the last saved one; writes the save.
    bool TryDeleteAvatar(const std::shared_ptr<AvatarSavedData>& asd);
    void DeleteUnsavedAvatar(const std::shared_ptr<AvatarSavedData>& asd);
    /// Writes the look of slot `index` into `asd`, puts a saved look that the save's list lacks back into it,
    /// queues a picture of it into its preview and writes the save.
    void SaveAvatar(const std::shared_ptr<AvatarSavedData>& asd, int index, ScreenshotTakenCallback onScreenshotTaken);
    /// Raised by `SaveAvatar` with the slot, before the save is written, so that a screen can follow that write's
    /// answer, which may come at once.
    Engine::Event<int> OnSavingAvatar;

    // Players.
    bool TryGetAvatarIDForPlayer(int playerIndex, std::int32_t& avatarID) const;
    std::shared_ptr<AvatarSavedData> GetASDForPlayer(int playerIndex) const;
    Engine::Ref<Engine::Texture2D> GetPreviewForPlayer(int playerIndex) const;
    bool IsAvatarIDSelected(std::int32_t avatarID) const;
    /// One-to-one: the avatar leaves any other player, and the player any other avatar.
    void SelectAvatarIDForPlayer(int playerIndex, std::int32_t avatarID);
    void UnselectAvatarForPlayer(int playerIndex);
    /// Unselects everything and deletes the unsaved avatars.
    void ResetSelectedAvatars();

    // Slots.
    std::shared_ptr<BaseAvatarController> GetAvatarController(int index) const;
    std::shared_ptr<PlayerAvatarController> GetPlayerAvatarController(int index) const;
    std::shared_ptr<ActorAvatarController> GetActorAvatarController(int index) const;
    std::shared_ptr<ActorAvatarController> GetActorAvatarControllerByName(std::string_view actorName) const;
    /// `Player` for an empty slot.
    bool TryGetAvatarType(int index, BaseAvatarController::AvatarType& type) const;
    /// An avatar of a slot wears the id; for a chroma, on any accessory type.
    bool IsCustoIDEquipped(std::int32_t custoID) const;
    /// Places the slot at the guide (when given) and resets the shared rotation offset.
    void ApplyGuide(Engine::Transform* guide, int avatarIndex);
    /// Turns every slot's body by the shared offset; with a limit, an offset that would reach it is refused.
    void RotateAvatar(int avatarIndex, float r, std::optional<float> maxAngle = std::nullopt);
    float CurrentRotation() const { return _currentRotation; }
    void UpdateAnimator(int avatarIndex);
    void UnloadAvatar(int avatarIndex);
    void UnloadCustomizationAvatar() { UnloadAvatar(c_CustomizationSlot); }
    void UnloadScreenshotAvatar() { UnloadAvatar(c_ScreenshotSlot); }
    void UnloadAvatars(int fromIndex);
    void UnloadAvatarIfDisabled(int avatarIndex);
    void UnloadDisabledAvatars(int fromIndex);

    // Body loading; the base loads nothing.
    virtual std::shared_ptr<PlayerAvatarController> LoadPlayerAvatar(Engine::Transform* guide,
                                                                     std::shared_ptr<AvatarSavedData> asd,
                                                                     int avatarIndex, bool isPicture);
    virtual void LoadPlayerAvatarAsync(Engine::Transform* guide, std::shared_ptr<AvatarSavedData> asd, int avatarIndex,
                                       bool isPicture,
                                       std::function<void(std::shared_ptr<PlayerAvatarController>)> callback);
    virtual Engine::Routine LoadPlayerAvatarAsyncCoroutine(Engine::Transform* guide,
                                                           std::shared_ptr<AvatarSavedData> asd, int avatarIndex,
                                                           bool isPicture);
    virtual void LoadActor(Engine::Transform* guide, Actor* actor, int avatarIndex);
    virtual void LoadActorAsync(Engine::Transform* guide, Actor* actor, int avatarIndex,
                                std::function<void(bool)> callback);
    /// Draws a random look into `asd` (with `isPreview`, only shows it) on the slot's body, or on one made for it.
    /// The base has no bodies to draw on and ends at once.
    virtual Engine::Routine Randomize(Engine::Transform* avatarGuide, int avatarIndex,
                                      std::shared_ptr<AvatarSavedData> asd, bool isPreview);

    // Previews and screenshots.
    /// A new blank preview named "Avatar Preview {id}".
    static Engine::Ref<Engine::Texture2D> GetEmptyTexture(std::int32_t avatarID);
    /// A new texture with the picture's pixels, named as the previews of that avatar are.
    static Engine::Ref<Engine::Texture2D> CopyOfPicture(const Engine::Texture2D& picture, std::int32_t avatarID);
    /// `fallback` for no data, data of the wrong size, or a fill that fails (logged).
    static Engine::Ref<Engine::Texture2D> CreatePreviewTexture(const std::vector<std::uint8_t>* previewData,
                                                               Engine::Ref<Engine::Texture2D> fallback);
    /// Null, and the texture untouched, unless the data is exactly one preview's size; null too when the fill fails.
    static Engine::Ref<Engine::Texture2D> LoadPreviewData(Engine::Texture2D& texture,
                                                          const std::vector<std::uint8_t>& previewData);
    void EnqueueScreenshot(std::shared_ptr<AvatarSavedData> asd, bool cache, ScreenshotTakenCallback onScreenshotTaken);
    /// Only the head of the queue and the running screenshot are looked at.
    bool TryCancelScreenshot(const std::shared_ptr<AvatarSavedData>& asd);
    void ClearScreenshotQueue() { _screenshotQueue.clear(); }
    std::size_t QueuedScreenshots() const { return _screenshotQueue.size(); }
    Engine::Routine TakeScreenshot(std::shared_ptr<AvatarSavedData> asd, bool cache,
                                   ScreenshotTakenCallback onScreenshotTaken);
    /// Photographs each avatar into its own preview, after any running screenshot or batch.
    Engine::Routine InitAvatarsPreviews(std::vector<std::shared_ptr<AvatarSavedData>> avatars);
    bool BatchStarted() const { return m_BatchStarted; }
    bool IsTakingScreenshot() const { return m_IsTakingScreenshot; }

    // Lighting.
    void SetLights();
    void ActivateLighting(bool activate);

    std::shared_ptr<AvatarCustomizationSetup> CustomizationSetup;

    std::array<AvatarSetup, c_SlotCount> avatarSetups;
    std::array<std::shared_ptr<BaseAvatarController>, c_SlotCount> AvatarControllers;
    EnumArray<Theme, Engine::Ref<Engine::RuntimeAnimatorController>> IngameControllers;
    Engine::Ref<TextureBaker> m_TextureBaker;  // shared by every player body
    Engine::Ref<Engine::GameObject> PictureSetup;
    Engine::Ref<Engine::Texture2D> AvatarPlaceholder;
    Engine::Ref<DataAssets::Variables::BooleanVariable> isIngame;
    Engine::Ref<DataAssets::Variables::BooleanVariable> isResult;
    Engine::Ref<Engine::GameObject> Lighting;
    Engine::Ref<Engine::GameObject> Lights;
    Engine::Ref<Engine::GameObject> LightsPicture;
    Engine::Ref<AvatarSkinVariable> defaultSkin;
    Engine::Ref<Actor> CurrentActor;

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    static bool IsSlot(int index) { return index >= 0 && index < c_SlotCount; }
    Engine::Transform* SlotTransform(int index) const;
    /// Poses a player body for its use and binds the slot's animation setters to it.
    void FinishPlayerLoad(PlayerAvatarController& controller, int avatarIndex, bool isPicture);
    /// The end of both managers' `Randomize` once the slot has a body: draws a look on it (kept in its model unless
    /// `isPreview`), writes the model into `asd` and unloads the slot again when the body was made for the draw.
    /// A body that the slot loses meanwhile is left alone.
    Engine::Routine RandomizeBody(std::weak_ptr<PlayerAvatarController> body, bool madeHere, int avatarIndex,
                                  std::shared_ptr<AvatarSavedData> asd, bool isPreview);

private:
    void GameSaveManager_OnGameLoaded(LoadReturnCode ret);
    void OnEnableAvatar(Engine::Transform* tfm, std::int32_t index, AvatarGuide::Context context,
                        std::shared_ptr<AvatarSavedData> asd, AvatarGuide::AvatarLoaded onAvatarLoaded);
    void OnEnableActor(Engine::Transform* t, std::int32_t index, Engine::Ref<Actor> actor,
                       AvatarGuide::ActorLoaded onActorLoaded);
    void DisableAvatar(std::int32_t avatarIndex, AvatarGuide::Context context);
    void UnloadAvatar(std::int32_t avatarIndex, AvatarGuide::Context context);
    void LoadAvatars();
    std::shared_ptr<AvatarSavedData> CopyOfDefaultLook(std::int32_t id) const;
    void KeepInTheSave(const std::shared_ptr<AvatarSavedData>& asd);
    /// Repairs the look's ids and gives it a blank preview.
    void AddEntry(const std::shared_ptr<AvatarSavedData>& asd);
    void SetSelected(std::int32_t avatarID, bool selected);
    void ForgetAvatar(std::int32_t avatarID);
    void RunScreenshotQueue();
    Engine::Routine RunScreenshot(ScreenshotEntry entry);
    /// Photo lights off and no avatar photographed; a cancel request ends with the screenshot.
    void EndScreenshot();

    AssociativeMap<int, std::int32_t> _avatarIDByPlayerIndex;
    std::map<std::int32_t, AvatarDataEntry> _avatarEntryByAvatarID;
    bool _cancelCurrentScreenshot = false;
    std::shared_ptr<AvatarSavedData> _currentScreenshotAvatar;
    std::deque<ScreenshotEntry> _screenshotQueue;
    float _currentRotation = 0.0f;
    bool m_BatchStarted = false;
    bool m_IsTakingScreenshot = false;
    std::shared_ptr<ICustoWearers> m_Wearers;
};

}  // namespace Quorvel
