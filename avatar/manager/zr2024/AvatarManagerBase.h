#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "avatar/manager/zr2024/ScreenshotEntry.h"
#include "avatar/model/zr2024/PersonalizationTypes.h"
#include "avatar/personalization/zr2024/PersonalizationVariables.h"
#include "avatar/renderer/zr2024/Avatar.h"
#include "engine/core/object/Event.h"
#include "engine/core/object/Ref.h"
#include "engine/scene/Behaviour.h"
#include "game/binding/collections/DataAssetCollection.h"
#include "game/binding/variables/Families.h"
#include "game/songs/Genre.h"

namespace Engine {
class AnimatorOverrideController;
class GameObject;
class Texture;
class Texture2D;
class Transform;
}  // namespace Engine

namespace Quorvel::ZR2024 {

class Actor;
class Avatar;
class AvatarActor;
class AvatarRender;
struct AccessoriesList;
struct ProfileSaveData;

/// Which animations a body sings with, per song genre.
struct GenreOverrideController {
    static void Describe(Engine::TypeBuilder<GenreOverrideController>& type);

    Genre genre = Genre::Pop;
    Engine::Ref<Engine::AnimatorOverrideController> controller;
};

/// The 2024 avatar manager: five avatar slots in the scene, the last of which also serves for photographs. Guides
/// say where a body stands and which profile's look it shows; the manager writes an edited look back and saves, takes
/// the previews of looks one at a time from a queue, picks the singing animations per genre and switches the avatar
/// lights. How a body is made is left to the two concrete managers. One for the process, reached through
/// `Instance`; it lives across scene loads. Main thread only.
class AvatarManagerBase : public Engine::Behaviour {
public:
    static constexpr int numAvatarSlots = 5;
    static constexpr int avatarPreviewWidth = 256;
    static constexpr int avatarPreviewHeight = 256;

    using AvatarInstantiateEvent = Engine::Event<int>;
    using TextureCallback = std::function<void(Engine::Texture2D*)>;

    static void Describe(Engine::TypeBuilder<AvatarManagerBase>& type);

    /// Null until one has run its creation step.
    static AvatarManagerBase* Instance();
    /// Raised with the slot after a body has been placed or shown again.
    static AvatarInstantiateEvent& onAvatarInstantiate();

    // Guides.
    void EnableAvatar(Engine::Transform* guide, int slot, bool isAvatarCustomization, bool isActor);
    /// Hides the slot's body; it stays in the slot.
    void DisableAvatar(int slot);

    // Slots. An index outside 0 to 4 counts as an empty slot.
    AvatarRender* GetAvatarRender(int slot) const;
    AvatarActor* GetAvatarActor(int slot) const;
    AvatarActor* GetAvatarActorByName(const std::string& actorName) const;
    Avatar* GetAvatar(int slot) const;
    void UnloadAvatars(int fromSlot);
    void UnloadScreenshotAvatar();
    void ApplyGuide(Engine::Transform* guide, int slot);
    /// Turns the slot by `degrees` more; with a limit, a turn that would reach it is refused.
    void RotateAvatar(int slot, float degrees, std::optional<float> limit = std::nullopt);
    void UpdateAnimator(int slot);
    Engine::AnimatorOverrideController* GetOverrideController(Genre genre) const;
    void OnAvatarOnstantiateBase(int slot);

    // The body operations, which the concrete managers give. Here they make nothing and call nothing back.
    virtual void UnloadAvatar(int slot);
    virtual void GenerateBody(Engine::Transform* guide, int id, AvatarType type, int slot,
                              const std::string& actorName);
    virtual void GenerateBodyAsync(Engine::Transform* guide, int id, AvatarType type, int slot,
                                   const std::string& actorName, std::function<void(Engine::GameObject*)> callback);
    virtual AvatarRender* LoadAvatar(Engine::Transform* guide, const std::shared_ptr<AvatarSavedData>& look, int slot,
                                     bool isPicture);
    virtual void LoadAvatarAsync(Engine::Transform* guide, const std::shared_ptr<AvatarSavedData>& look, int slot,
                                 bool isPicture, std::function<void(AvatarRender*)> callback);
    virtual void LoadActor(Engine::Transform* guide, Actor* actor, int slot);
    virtual void LoadActorAsync(Engine::Transform* guide, Actor* actor, int slot, std::function<void(bool)> callback);
    /// Whether there is any base body to make: without one, no look can be shown or photographed.
    virtual bool HasBaseBodies() const { return false; }
    /// Draws a random look into `look` (a new one when none is given) and shows it in the slot.
    virtual Engine::Routine Randomize(Engine::Transform* guide, int slot, std::shared_ptr<AvatarSavedData> look,
                                      bool isPreview) = 0;

    // Saving a look.
    /// Writes the committed look of the slot's renderer into `look`, saves the game and photographs the look; the
    /// callback gets the preview once it is taken. The slot must hold a player body.
    void SaveAvatar(const std::shared_ptr<AvatarSavedData>& look, int slot, TextureCallback callback = {});

    // Previews and screenshots.
    void EnqueueScreenshot(std::shared_ptr<AvatarSavedData> look, TextureCallback callback);
    /// Drops the head entry of the queue when it is for `look`, or cancels the running screenshot of `look`.
    bool TryCancelScreenshot(const std::shared_ptr<AvatarSavedData>& look);
    Engine::Routine TakeScreenshot(std::shared_ptr<AvatarSavedData> look, TextureCallback callback);
    Engine::Routine LoadAvatarAndTakePreviewAllLooks(std::shared_ptr<ProfileSaveData> profile);
    /// A new preview texture filled with `previewData`; the fallback (or the blank preview) for data that is missing
    /// or not the size of a preview.
    Engine::Texture2D* CreatePreviewTexture(std::span<const std::uint8_t> previewData, Engine::Texture2D* fallback);
    /// Null, and the texture unchanged, for data that is missing or not the size of the texture.
    Engine::Texture2D* LoadPreviewData(Engine::Texture2D* texture, std::span<const std::uint8_t> previewData);
    /// Queues a picture of every look of the save's profiles whose picture does not show it (none taken yet, or
    /// taken before the look changed), so that looks read from the save show their own. Runs after every read of
    /// the save.
    void InitAvatarsPreviews();

    // Lighting.
    void SetLights();
    void ActivateLighting(bool activate);

    bool BatchStarted() const { return m_BatchStarted; }
    bool IsTakingScreenshot() const { return m_IsTakingScreenshot; }
    Engine::Texture* AvatarPlaceholder() const { return m_AvatarPlaceholder.Get(); }
    Engine::Texture2D* EmptyPreview() const { return _emptyPreview.Get(); }
    const std::shared_ptr<AvatarSavedData>& CurrentScreenshotAvatar() const { return _currentScreenshotAvatar; }
    std::size_t QueuedScreenshots() const { return _screenshotQueue.size(); }
    float CurrentRotation() const { return _currentRotation; }

    std::vector<Engine::Ref<Engine::Transform>> AvatarParents;
    std::vector<float> AvatarParentsRotationReference = std::vector<float>(numAvatarSlots, 0.0f);
    std::vector<Engine::Ref<Avatar>> Avatars = std::vector<Engine::Ref<Avatar>>(numAvatarSlots);
    Engine::Ref<Quorvel::DataAssets::Variables::BooleanVariable> IsAvatarModified;
    std::vector<GenreOverrideController> overrideControllers;
    Engine::Ref<Engine::GameObject> PictureSetup;
    Engine::Ref<AvatarSkinVariable> defaultSkin;
    std::int32_t defaultTitle = 0;
    Engine::Ref<Quorvel::DataAssets::Collections::DataAssetCollection<std::shared_ptr<TitleReference>>>
        PersonalizableTitlesList;
    Engine::Ref<Quorvel::DataAssets::Variables::BooleanVariable> isIngame;
    Engine::Ref<Quorvel::DataAssets::Variables::BooleanVariable> isResult;
    Engine::Ref<Engine::GameObject> Lighting;
    Engine::Ref<Engine::GameObject> Lights;
    Engine::Ref<Engine::GameObject> LightsPicture;
    /// The actor last asked for by an actor guide.
    Engine::Ref<Actor> currentActor;

protected:
    /// The creation step; the app's manager runs it when it is made.
    void Awake() override;
    void OnDestroy() override;
    /// Runs the screenshot queue.
    void Update() override;

    // The random steps of the concrete managers' `Randomize`.
    void RandomizeBlendshapes(AvatarRender& render, AvatarSavedData& look);
    void RandomizeAccessories(AvatarRender& render, AvatarSavedData& look);
    void RandomizeAssets(AccessoryType type, const AccessoriesList* list, AvatarRender& render, AvatarSavedData& look,
                         bool forceEmpty);
    void RandomizeColorsAndChromas(AccessoryType type, const AccessoriesList& list, AvatarSavedData& look);
    void RandomizeAnimations(AvatarRender& render, AvatarSavedData& look);
    /// Starts a new look for `Randomize`: cleared, with a random base body among `baseCount`.
    static std::shared_ptr<AvatarSavedData> StartRandomLook(std::shared_ptr<AvatarSavedData> look, int baseCount);

    /// Gives the slot's active animator-parameter setters the body's animator.
    void SetAnimatorParam(int slot);
    /// Gives a freshly shown look the colour of its player, when the body carries the feedback.
    static void ApplyFeedback(AvatarRender& render);
    Engine::Transform* SlotParent(int slot) const;
    static bool IsSlot(int slot) { return slot >= 0 && slot < numAvatarSlots; }

private:
    void StartQueuedScreenshot();
    Engine::Routine SaveAvatarScreenshot(std::shared_ptr<AvatarSavedData> look, TextureCallback callback);
    void EndScreenshot();
    /// Whether the queue holds a picture of the look that nobody waits for.
    bool IsQueuedForItself(const std::shared_ptr<AvatarSavedData>& look) const;

    Engine::Ref<Engine::Texture> m_AvatarPlaceholder;
    Engine::Ref<Engine::Texture2D> _emptyPreview;
    bool _cancelCurrentScreenshot = false;
    std::shared_ptr<AvatarSavedData> _currentScreenshotAvatar;
    std::deque<ScreenshotEntry> _screenshotQueue;
    float _currentRotation = 0.0f;
    bool m_BatchStarted = false;
    bool m_IsTakingScreenshot = false;
};

}  // namespace Quorvel::ZR2024
