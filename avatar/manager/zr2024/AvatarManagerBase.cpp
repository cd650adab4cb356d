/*
 * Keeps the avatar bodies that stand in a fixed number of slots and does the work around them,
 * while making and unloading a body is left to subclasses through virtual operations that do
 * nothing here. Guides raise an event, and the selected look of the matching profile is loaded
 * into the guide's slot. Pictures of looks share the last slot and so run one at a time: reads of
 * the save fill a queue, Update starts its next entry once m_IsTakingScreenshot is clear, and
 * saving a look takes the same path through TakeScreenshot. A random look begins with
 * StartRandomLook, which clears it, and the other Randomize methods then fill that same look.
 */
#include "avatar/manager/zr2024/AvatarManagerBase.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>

#include "avatar/guide/zr2024/AvatarGuide.h"
#include "avatar/lipsync/zr2024/AvatarFeedback.h"
#include "avatar/manager/ManagerPreviewSource.h"
#include "avatar/model/zr2024/AvatarSavedData.h"
#include "avatar/personalization/zr2024/Chroma.h"
#include "avatar/personalization/zr2024/PersonalizableAnimation.h"
#include "avatar/personalization/zr2024/PersonalizableTitle.h"
#include "avatar/personalization/zr2024/PersonalizationLists.h"
#include "avatar/profiles/zr2024/ProfileManager.h"
#include "avatar/renderer/zr2024/AvatarActor.h"
#include "avatar/renderer/zr2024/AvatarRender.h"
#include "engine/animation/controllers/Animator.h"
#include "engine/core/log/Log.h"
#include "engine/core/math/QuaternionMath.h"
#include "engine/core/math/Random.h"
#include "engine/core/object/ProcessState.h"
#include "engine/core/reflection/TypeOf.h"
#include "engine/graphics/textures/Texture2D.h"
#include "engine/net/data/DataWriter.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/animators/AnimatorParameterSetter.h"
#include "game/career/zr2024/CareerContent.h"
#include "game/config/zr2024/GameConfig.h"
#include "game/containers/IndexPercentArray.h"
#include "game/helpers/zr2024/ArrayUtils.h"
#include "game/save/CurrentSave.h"
#include "game/save/zr2024/SaveGlobals.h"
#include "game/screens/stack/zr2024/GameManager.h"
#include "game/songs/GameSong.h"
#include "game/sound/microphone/MicrophoneAssign.h"
#include "online/save/GameSaveManager.h"
#include "online/save/SaveOutcome.h"

namespace Quorvel::ZR2024 {
namespace {

const Engine::Registered<AvatarManagerBase> c_AvatarManagerBaseType("ZR2024.Quorvel.AvatarManagerBase");
const Engine::Registered<GenreOverrideController> c_GenreOverrideControllerType(
    "ZR2024.Quorvel.GenreOverrideController");

// Held in one process state rather than in the manager, so the event and its subscribers outlive
// any single manager, while the instance is emptied when its manager is destroyed.
struct ManagerStatics {
    Engine::Ref<AvatarManagerBase> instance;
    AvatarManagerBase::AvatarInstantiateEvent onAvatarInstantiate;
};

ManagerStatics& Statics() {
    return Engine::ProcessState<ManagerStatics>();
}

// Bytes that raw pixel data must have to fill the texture. A 10 x 20 texture takes 200 bytes as
// Alpha8, 600 as RGB24 and 800 in any other format, which is counted as four bytes per pixel. The
// sides are widened before they are multiplied, so the product is not formed in int.
std::size_t RawSizeOf(const Engine::Texture2D& texture) {
    const std::size_t pixels = static_cast<std::size_t>(texture.Width()) * static_cast<std::size_t>(texture.Height());
    switch (texture.Format()) {
        case Engine::TextureFormat::Alpha8:
            return pixels;
        case Engine::TextureFormat::RGB24:
            return pixels * 3;
        default:
            return pixels * 4;
    }
}

// Four bytes per pixel, to agree with the ARGB32 format that NewPreviewTexture asks for. Change
// the two together, or CreatePreviewTexture will refuse good data or load data of the wrong
// length.
constexpr std::size_t c_PreviewDataSize = static_cast<std::size_t>(AvatarManagerBase::avatarPreviewWidth) *
                                          static_cast<std::size_t>(AvatarManagerBase::avatarPreviewHeight) * 4;

// A drawn palette colour is accepted after at most this many tests of its tone chance.
constexpr int c_ToneTests = 1000;
// A colour fades towards the next one of its palette in this many steps.
constexpr int c_FadeSteps = 5;

/// Writes a look's entry, growing an array that a peer or an old save sent too short.
void SetEntry(std::vector<std::int32_t>& entries, int index, std::int32_t value) {
    // A negative index is dropped silently. It must be caught before the casts below, which would
    // turn it into a huge size.
    if (index < 0) {
        return;
    }
    if (static_cast<std::size_t>(index) >= entries.size()) {
        // Grows to c_TypeCount entries at least, so that one write repairs a short array for the
        // later types too. The new entries are 0, and an array that is already long enough keeps
        // its length.
        entries.resize(std::max(static_cast<std::size_t>(index) + 1, AvatarSavedData::c_TypeCount), 0);
    }
    entries[static_cast<std::size_t>(index)] = value;
}

Engine::Color ColorAt(const std::vector<std::shared_ptr<Quorvel::DataAssets::Variables::ColorReference>>& colors,
                      int position) {
    // The position is not checked here, so the caller must keep it within the palette. An unset
    // reference gives a default colour.
    const auto& reference = colors[static_cast<std::size_t>(position)];
    return reference ? reference->Value() : Engine::Color();
}

Engine::Ref<Engine::Texture2D> NewPreviewTexture() {
    return Engine::Texture2D::Create(AvatarManagerBase::avatarPreviewWidth, AvatarManagerBase::avatarPreviewHeight,
                                     Engine::TextureFormat::ARGB32, false);
}

/// What a picture of the look depends on: its wire form, which leaves out the id, the name and the title.
std::vector<std::uint8_t> PicturedForm(const AvatarSavedData& look) {
    // Two looks with equal bytes here count as the same picture. Anything that should cause a new
    // picture must therefore be part of Serialize, and anything added there makes the stored
    // pictures out of date.
    Engine::DataWriter writer;
    look.Serialize(writer);
    return writer.CopyBytes();
}

void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
    if (Engine::GameObject* target = object.Get()) {
        target->SetActive(active);
    }
}

}  // namespace

void GenreOverrideController::Describe(Engine::TypeBuilder<GenreOverrideController>& type) {
    type.Field("genre", &GenreOverrideController::genre);
    type.Field("controller", &GenreOverrideController::controller);
}

// The strings are the names that reflection knows the members by. One differs from its member:
// AvatarPlaceholder stands for m_AvatarPlaceholder.
void AvatarManagerBase::Describe(Engine::TypeBuilder<AvatarManagerBase>& type) {
    type.Field("AvatarParents", &AvatarManagerBase::AvatarParents);
    type.Field("IsAvatarModified", &AvatarManagerBase::IsAvatarModified);
    type.Field("overrideControllers", &AvatarManagerBase::overrideControllers);
    type.Field("PictureSetup", &AvatarManagerBase::PictureSetup);
    type.Field("AvatarPlaceholder", &AvatarManagerBase::m_AvatarPlaceholder);
    type.Field("defaultSkin", &AvatarManagerBase::defaultSkin);
    type.Field("defaultTitle", &AvatarManagerBase::defaultTitle);
    type.Field("PersonalizableTitlesList", &AvatarManagerBase::PersonalizableTitlesList);
    type.Field("isIngame", &AvatarManagerBase::isIngame);
    type.Field("isResult", &AvatarManagerBase::isResult);
    type.Field("Lighting", &AvatarManagerBase::Lighting);
    type.Field("Lights", &AvatarManagerBase::Lights);
    type.Field("LightsPicture", &AvatarManagerBase::LightsPicture);
    type.Method("SetLights", &AvatarManagerBase::SetLights);
    type.Method("ActivateLighting", &AvatarManagerBase::ActivateLighting);
    type.Method("UnloadAvatars", &AvatarManagerBase::UnloadAvatars);
    type.Method("UnloadScreenshotAvatar", &AvatarManagerBase::UnloadScreenshotAvatar);
    type.Method("DisableAvatar", &AvatarManagerBase::DisableAvatar);
}

AvatarManagerBase* AvatarManagerBase::Instance() {
    return Statics().instance.Get();
}

AvatarManagerBase::AvatarInstantiateEvent& AvatarManagerBase::onAvatarInstantiate() {
    return Statics().onAvatarInstantiate;
}

void AvatarManagerBase::Awake() {
    // A manager that awakes later takes the place of an earlier one, which is why OnDestroy clears
    // the instance only when it is still its own.
    Statics().instance = this;
    // Other players' looks are photographed here for the identity retrievers.
    ManagerPreviewSource::Register();
    _emptyPreview = NewPreviewTexture();
    AvatarGuide::EnableAvatar().Subscribe(this, &AvatarManagerBase::EnableAvatar);
    AvatarGuide::DisableAvatar().Subscribe(this, &AvatarManagerBase::DisableAvatar);
    GameSaveManager::OnGameLoaded(Engine::Edition::ZR2024).Subscribe(this, [this](Quorvel::LoadReturnCode /*ret*/) {
        InitAvatarsPreviews();
    });
    // A read of the save that finds the numbers unchanged raises no game load, yet it may bring looks that are new
    // or changed under their ids.
    SaveOutcome::Of(Engine::Edition::ZR2024).OnSaveLoaded.Subscribe(this, [this] { InitAvatarsPreviews(); });
}

void AvatarManagerBase::OnDestroy() {
    AvatarGuide::EnableAvatar().Unsubscribe(this, &AvatarManagerBase::EnableAvatar);
    AvatarGuide::DisableAvatar().Unsubscribe(this, &AvatarManagerBase::DisableAvatar);
    // The save handlers were subscribed as lambdas, which cannot be named again, so they are
    // removed by their owner. Left in place, they would call into a destroyed manager at the next
    // read of the save.
    GameSaveManager::OnGameLoaded(Engine::Edition::ZR2024).UnsubscribeAll(this);
    SaveOutcome::Of(Engine::Edition::ZR2024).OnSaveLoaded.UnsubscribeAll(this);
    if (Engine::Texture2D* empty = _emptyPreview.Get()) {
        Engine::ObjectStore::Destroy(*empty);
    }
    if (Statics().instance.Get() == this) {
        Statics().instance = nullptr;
    }
    ManagerPreviewSource::UnregisterIfUnused();
}

void AvatarManagerBase::Update() {
    // At most one entry is started per update, and none while a picture is running, whoever asked
    // for that picture.
    if (!m_IsTakingScreenshot && !_screenshotQueue.empty()) {
        StartQueuedScreenshot();
    }
}

// ---- Guides ----

void AvatarManagerBase::EnableAvatar(Engine::Transform* guide, int slot, bool isAvatarCustomization, bool isActor) {
    // An actor needs no profile. One Actor object is created on first use and serves the later
    // calls too.
    if (isActor) {
        if (!currentActor) {
            currentActor = Engine::Create<Actor>();
        }
        LoadActor(guide, currentActor.Get(), slot);
        return;
    }
    ProfileManager* profiles = ProfileManager::Instance();
    if (profiles == nullptr) {
        Engine::Log::Error("EnableAvatar: there is no profile manager");
        return;
    }
    std::shared_ptr<ProfileSaveData> record;
    // The profile being customized wins over the slot number. Otherwise slot 0 and anything below
    // it show the main profile, and slot 1 and above show the profile that GetProfile gives for
    // that number.
    if (isAvatarCustomization) {
        record = profiles->CustomizingProfileData();
    } else if (slot < 1) {
        record = profiles->MainProfile() ? profiles->MainProfile()->Data : nullptr;
    } else if (const std::shared_ptr<Profile> profile = profiles->GetProfile(slot)) {
        record = profile->Data;
    }
    // Without a profile the slot would show whoever stood there before.
    if (!record) {
        DisableAvatar(slot);
        return;
    }
    LoadAvatar(guide, record->SelectedAvatarSaved(), slot, false);
}

void AvatarManagerBase::DisableAvatar(int slot) {
    if (Avatar* body = GetAvatar(slot)) {
        body->GetGameObject()->SetActive(false);
    }
}

// ---- Slots ----

Avatar* AvatarManagerBase::GetAvatar(int slot) const {
    // Avatars may hold fewer entries than there are slots, so both limits are tested. Callers can
    // pass any number and need only test the result for null.
    if (!IsSlot(slot) || static_cast<std::size_t>(slot) >= Avatars.size()) {
        return nullptr;
    }
    return Avatars[static_cast<std::size_t>(slot)].Get();
}

AvatarRender* AvatarManagerBase::GetAvatarRender(int slot) const {
    // Null for an empty slot as well as for a body of another kind, since a dynamic_cast of null
    // is null. A caller that must tell the two apart has to ask GetAvatar.
    return dynamic_cast<AvatarRender*>(GetAvatar(slot));
}

AvatarActor* AvatarManagerBase::GetAvatarActor(int slot) const {
    return dynamic_cast<AvatarActor*>(GetAvatar(slot));
}

AvatarActor* AvatarManagerBase::GetAvatarActorByName(const std::string& actorName) const {
    for (int slot = 0; slot < numAvatarSlots; ++slot) {
        AvatarActor* actor = GetAvatarActor(slot);
        // Each link from the actor body to its name may be unset, and a slot where one is missing
        // is passed over. When two slots hold the same name, the lower slot is returned.
        if (actor != nullptr && actor->ActorVar && actor->ActorVar->Value() &&
            actor->ActorVar->Value()->Name() == actorName) {
            return actor;
        }
    }
    return nullptr;
}

void AvatarManagerBase::UnloadAvatars(int fromSlot) {
    // A negative start means all slots, and a start past the end unloads nothing. The range
    // includes the last slot, so a body that stands there for a picture goes as well.
    for (int slot = std::max(fromSlot, 0); slot < numAvatarSlots; ++slot) {
        UnloadAvatar(slot);
    }
}

void AvatarManagerBase::UnloadScreenshotAvatar() {
    // The last slot is kept for pictures. TakeScreenshot loads into it, and its search for a shown
    // body stops just before it.
    UnloadAvatar(numAvatarSlots - 1);
}

Engine::Transform* AvatarManagerBase::SlotParent(int slot) const {
    if (!IsSlot(slot) || static_cast<std::size_t>(slot) >= AvatarParents.size()) {
        return nullptr;
    }
    return AvatarParents[static_cast<std::size_t>(slot)].Get();
}

// Puts the slot's parent where the guide stands and remembers its local yaw as the zero point for
// RotateAvatar. Without a guide or a parent the placement and the old zero point stay, but the
// turn is still reset.
void AvatarManagerBase::ApplyGuide(Engine::Transform* guide, int slot) {
    Engine::Transform* parent = SlotParent(slot);
    if (guide != nullptr && parent != nullptr) {
        parent->SetPosition(guide->Position());
        parent->SetRotation(guide->Rotation());
        parent->SetLocalScale(guide->LocalScale());
        // Read back after the world rotation is set, because the local yaw also depends on what
        // the parent hangs under, and RotateAvatar writes local angles.
        AvatarParentsRotationReference[static_cast<std::size_t>(slot)] = parent->LocalEulerAngles().y;
    }
    // There is one turn for all slots, not one for each. Guiding a slot therefore restarts the
    // count for whichever slot is turned next.
    _currentRotation = 0.0f;
    RotateAvatar(slot, 0.0f);
}

void AvatarManagerBase::RotateAvatar(int slot, float degrees, std::optional<float> limit) {
    const float offset = _currentRotation + degrees;
    // A turn that would reach the limit is refused whole, not cut down to it. With a limit of 45
    // and a turn of 30 so far, 10 more is taken and gives 40, while 15 more would give 45 and is
    // ignored. Without a limit the turn may grow freely.
    if (limit && *limit <= std::fabs(offset)) {
        return;
    }
    _currentRotation = offset;
    Engine::Transform* parent = SlotParent(slot);
    if (parent == nullptr) {
        return;
    }
    const float reference = AvatarParentsRotationReference[static_cast<std::size_t>(slot)];
    // The turn is subtracted from the remembered yaw and not added to the present angle, so
    // rounding does not build up. With a reference of 180 and a turn of 30 the parent stands at
    // 150. The other two angles are set to zero.
    parent->SetLocalEulerAngles(Engine::Vector3(0.0f, reference - _currentRotation, 0.0f));
}

void AvatarManagerBase::UpdateAnimator(int slot) {
    Avatar* body = GetAvatar(slot);
    if (body == nullptr) {
        return;
    }
    const Engine::Ref<GameManager> game = GameManager::Instance();
    if (game) {
        if (const auto* song = dynamic_cast<const GameSong*>(game->CurrentGameSong.Get())) {
            // Set before the body's UpdateAnimator below, so that the update finds the controller
            // for the song's genre. Outside a GameSong the body keeps the controller it had.
            body->overrideControllerIngame = GetOverrideController(song->Genre_);
        }
    }
    body->UpdateAnimator();
    if (MicrophoneAssign* lips = body->MicrophoneLips.Get()) {
        // The slot number doubles as the microphone number, which ties the body's lips to the
        // singer of that slot.
        lips->MicrophoneId = slot;
    }
    // Comes last, so that the setters are given the animator as the body's update has left it.
    SetAnimatorParam(slot);
}

void AvatarManagerBase::SetAnimatorParam(int slot) {
    Engine::Transform* parent = SlotParent(slot);
    Avatar* body = GetAvatar(slot);
    if (parent == nullptr || body == nullptr) {
        return;
    }
    // The setters are looked for under the slot's parent and not under the body, so those beside
    // the body are reached too. They have to be told again whenever the slot's body or its
    // animator changes.
    for (const Engine::Ref<AnimatorParameterSetter>& setter :
         parent->GetGameObject()->GetComponentsInChildren<AnimatorParameterSetter>(false)) {
        setter->SetAnimator(body->animator.Get());
    }
}

void AvatarManagerBase::ApplyFeedback(AvatarRender& render) {
    if (const Engine::Ref<AvatarFeedback> feedback = render.GetComponent<AvatarFeedback>()) {
        feedback->SetMaterials(render);
    }
}

Engine::AnimatorOverrideController* AvatarManagerBase::GetOverrideController(Genre genre) const {
    // The first pair with the genre wins, even if its controller is unset, in which case the
    // result is null. A genre without a pair falls back to the first pair of the list, so the
    // order of the list matters. An empty list gives null.
    for (const GenreOverrideController& pair : overrideControllers) {
        if (pair.genre == genre) {
            return pair.controller.Get();
        }
    }
    return overrideControllers.empty() ? nullptr : overrideControllers.front().controller.Get();
}

void AvatarManagerBase::OnAvatarOnstantiateBase(int slot) {
    onAvatarInstantiate().Raise(slot);
}

// ---- Body operations that the concrete managers give ----

void AvatarManagerBase::UnloadAvatar(int /*slot*/) {}

void AvatarManagerBase::GenerateBody(Engine::Transform* /*guide*/, int /*id*/, AvatarType /*type*/, int /*slot*/,
                                     const std::string& /*actorName*/) {}

// This version drops the callback without calling it, so a caller that waits for the callback
// needs a manager that overrides the method.
void AvatarManagerBase::GenerateBodyAsync(Engine::Transform* /*guide*/, int /*id*/, AvatarType /*type*/, int /*slot*/,
                                          const std::string& /*actorName*/,
                                          std::function<void(Engine::GameObject*)> /*callback*/) {}

// With this version in place there is never a body to photograph, and TakeScreenshot hands out the
// placeholder instead.
AvatarRender* AvatarManagerBase::LoadAvatar(Engine::Transform* /*guide*/,
                                            const std::shared_ptr<AvatarSavedData>& /*look*/, int /*slot*/,
                                            bool /*isPicture*/) {
    return nullptr;
}

void AvatarManagerBase::LoadAvatarAsync(Engine::Transform* /*guide*/, const std::shared_ptr<AvatarSavedData>& /*look*/,
                                        int /*slot*/, bool /*isPicture*/,
                                        std::function<void(AvatarRender*)> /*callback*/) {}

// EnableAvatar sends its actor requests here, so on a manager that does not override this they
// have no effect.
void AvatarManagerBase::LoadActor(Engine::Transform* /*guide*/, Actor* /*actor*/, int /*slot*/) {}

void AvatarManagerBase::LoadActorAsync(Engine::Transform* /*guide*/, Actor* /*actor*/, int /*slot*/,
                                       std::function<void(bool)> /*callback*/) {}

// ---- Saving a look ----

void AvatarManagerBase::SaveAvatar(const std::shared_ptr<AvatarSavedData>& look, int slot, TextureCallback callback) {
    AvatarRender* render = GetAvatarRender(slot);
    if (!look || render == nullptr) {
        Engine::Log::Error(fmt::format("SaveAvatar: slot {} holds no player avatar", slot));
        return;
    }
    // From here on the look takes over what the body has stored. This must be finished before the
    // picture routine starts, since that routine builds a second body from the look.
    look->genre = render->genreIndex;
    const auto& blendshapes = render->StoredBlendshapesIndexes();
    // The array only grows. If the look has 10 entries and the body stores 8, the first 8 are
    // overwritten and the last 2 keep their values.
    if (look->blendshapes.size() < blendshapes.size()) {
        look->blendshapes.resize(blendshapes.size(), 0);
    }
    std::copy(blendshapes.begin(), blendshapes.end(), look->blendshapes.begin());
    // Unlike the blend shapes, these two arrays must have exactly c_TypeCount entries, since the
    // loop below writes by type. Any other length is replaced by zeros, and nothing is lost
    // because each entry is then written.
    if (look->personalizationsIndexes.size() != AvatarSavedData::c_TypeCount) {
        look->personalizationsIndexes.assign(AvatarSavedData::c_TypeCount, 0);
    }
    if (look->chromasIndexes.size() != AvatarSavedData::c_TypeCount) {
        look->chromasIndexes.assign(AvatarSavedData::c_TypeCount, 0);
    }
    look->colors.assign(render->StoredColors().begin(), render->StoredColors().end());
    for (std::size_t type = 0; type < AvatarSavedData::c_TypeCount; ++type) {
        look->chromasIndexes[type] = render->StoredChromasIndexes()[type];
        look->personalizationsIndexes[type] = render->AccessoriesIndex()[type];
    }
    const auto& animations = render->StoredAnimationsIndexes();
    if (look->animationsIndexes.size() < animations.size()) {
        look->animationsIndexes.resize(animations.size(), 0);
    }
    std::copy(animations.begin(), animations.end(), look->animationsIndexes.begin());
    look->titleId = render->StoredTitle();

    // The picture of a body is captured two frames later at the earliest, so the save further down
    // is written before it is taken. The caller learns of the picture through the callback, not
    // from the return of this method.
    StartRoutine(SaveAvatarScreenshot(look, std::move(callback)));

    SaveGlobals& save = CurrentSave();
    const std::shared_ptr<AvatarSavedData> mainLook = save.saveSharedWritable.mainProfileData.SelectedAvatarSaved();
    // The identity carries the look that the main profile has selected. Saving some other look, or
    // one of a guest, must leave it alone, so the ids are compared.
    if (mainLook && mainLook->id == look->id) {
        save.saveIdentity.avatar = look;
    }
    GameSaveManager::Instance(Engine::Edition::ZR2024).Save();
    if (IsAvatarModified) {
        IsAvatarModified->SetValue(false);
    }
}

Engine::Routine AvatarManagerBase::SaveAvatarScreenshot(std::shared_ptr<AvatarSavedData> look,
                                                        TextureCallback callback) {
    // The screenshot slot serves one look at a time: a queued or batch picture may be using it.
    co_await Engine::While([this] { return m_IsTakingScreenshot; });
    TextureCallback completion = [this, callback](Engine::Texture2D* preview) {
        // The caller is served before the body is unloaded. The preview is null when there was no
        // body and the placeholder is not a Texture2D, and then only the unloading takes place.
        if (callback && preview != nullptr) {
            callback(preview);
        }
        UnloadScreenshotAvatar();
    };
    co_await TakeScreenshot(look, std::move(completion));
}

// ---- Previews and screenshots ----

void AvatarManagerBase::EnqueueScreenshot(std::shared_ptr<AvatarSavedData> look, TextureCallback callback) {
    _screenshotQueue.push_back(ScreenshotEntry{std::move(look), std::move(callback)});
}

// Withdraws a look from the head of the queue, or marks the running picture as cancelled. Looks
// further back are not searched for, and the result for them is false. Looks are compared as
// objects, not by content or id.
bool AvatarManagerBase::TryCancelScreenshot(const std::shared_ptr<AvatarSavedData>& look) {
    if (!_screenshotQueue.empty() && _screenshotQueue.front().AvatarSavedData == look) {
        _screenshotQueue.pop_front();
        return true;
    }
    if (m_IsTakingScreenshot && _currentScreenshotAvatar == look) {
        _cancelCurrentScreenshot = true;
        return true;
    }
    return false;
}

void AvatarManagerBase::StartQueuedScreenshot() {
    // Taken out of the queue before anything else, so an entry that is skipped or fails is not met
    // again at the next update.
    ScreenshotEntry entry = std::move(_screenshotQueue.front());
    _screenshotQueue.pop_front();
    // A look queued by two reads of the save, or photographed meanwhile, needs no second picture.
    if (!entry.OnScreenshotTaken && entry.AvatarSavedData &&
        entry.AvatarSavedData->avatarPreview.IsTakenOf(PicturedForm(*entry.AvatarSavedData))) {
        return;
    }
    TextureCallback taken = std::move(entry.OnScreenshotTaken);
    StartRoutine(TakeScreenshot(entry.AvatarSavedData, [taken](Engine::Texture2D* preview) {
        if (taken && preview != nullptr) {
            taken(preview);
        }
        // The manager is looked up when the picture is done rather than captured, and if there is
        // none by then, nothing is unloaded.
        if (AvatarManagerBase* manager = Instance()) {
            manager->UnloadScreenshotAvatar();
        }
    }));
}

// Loads the look into the last slot, waits until the body can be photographed, captures it and
// notes which form was pictured. It does not wait for a picture that is already running, so
// callers must see to that before they start it.
Engine::Routine AvatarManagerBase::TakeScreenshot(std::shared_ptr<AvatarSavedData> look, TextureCallback callback) {
    // Whatever ends the routine (a missing body, a throw, the manager's end) ends the screenshot, so that the queue
    // never waits for one that is gone.
    struct Closing {
        AvatarManagerBase* manager;
        // Makes End take effect once. The path without a body ends early and then calls the
        // callback, which may start the next picture; without this flag the destructor would then
        // end that new picture.
        bool ended = false;

        void End() {
            if (!ended) {
                ended = true;
                manager->EndScreenshot();
            }
        }
        ~Closing() { End(); }
    };

    SetActive(LightsPicture, true);
    m_IsTakingScreenshot = true;
    _currentScreenshotAvatar = look;
    Closing closing{this};

    // The form is taken as the body is made, so that a change of the look meanwhile is photographed again later.
    std::vector<std::uint8_t> form = look ? PicturedForm(*look) : std::vector<std::uint8_t>();
    // A null look makes no body and goes the same way as a failed load. The reference is tested
    // again after each wait, because the body can be unloaded in the meantime.
    const Engine::Ref<AvatarRender> render =
        look ? LoadAvatar(nullptr, look, numAvatarSlots - 1, true) : static_cast<AvatarRender*>(nullptr);
    if (!render) {
        // The caller, who may be waiting for the picture to show it, gets the placeholder in its place. The
        // screenshot ends first, so that the caller may start the next one.
        closing.End();
        Engine::Log::Warning("[AvatarManager].TakeScreenshot - no body for the look: the placeholder stands in", this);
        // Not tried again at every read of the save, only once the look changes.
        if (look) {
            look->avatarPreview.SetTakenOf(std::move(form));
        }
        if (callback) {
            callback(dynamic_cast<Engine::Texture2D*>(m_AvatarPlaceholder.Get()));
        }
        co_return;
    }
    // The look is most often the one on screen (a save from the editor): that body's maps serve the picture too,
    // rather than a second bake of the same maps beside them.
    render->ShareBakesOf(nullptr);
    // The last slot is left out because the picture's own body stands there. The first shown body
    // with matching bakes is enough.
    for (int slot = 0; slot < numAvatarSlots - 1; ++slot) {
        AvatarRender* shown = GetAvatarRender(slot);
        if (shown != nullptr && shown != render.Get() && render->BakesLike(*shown)) {
            render->ShareBakesOf(shown);
            break;
        }
    }
    co_await Engine::Frames(2);
    // A cancel is looked at only here, so one that arrives later does not stop the capture. A
    // cancelled look is not marked as pictured, and InitAvatarsPreviews can queue it again.
    if (_cancelCurrentScreenshot) {
        co_await Engine::Frames(2);
        co_return;
    }
    // The body may get its camera some frames after it is loaded. If the body goes away while this
    // waits, the reference turns empty and the loop ends, which the test below then catches.
    while (render && !render->Camera) {
        co_await Engine::NextFrame();
    }
    if (!render) {
        co_return;
    }
    render->CaptureTexture2D(*look);
    // Marks the form noted when the body was made, not the look as it is now. If the look changed
    // during the wait, the two differ and InitAvatarsPreviews asks for a new picture.
    look->avatarPreview.SetTakenOf(std::move(form));
    if (callback) {
        callback(&look->GetAvatarPreview());
    }
    // The callback may just have unloaded the body. The picture counts as running for two more
    // frames, so the next one does not load into the slot at once.
    co_await Engine::Frames(2);
}

void AvatarManagerBase::EndScreenshot() {
    _currentScreenshotAvatar = nullptr;
    m_IsTakingScreenshot = false;
    // A cancel that came after the running screenshot looked must not fall on the next one.
    _cancelCurrentScreenshot = false;
    SetActive(LightsPicture, false);
}

Engine::Routine AvatarManagerBase::LoadAvatarAndTakePreviewAllLooks(std::shared_ptr<ProfileSaveData> profile) {
    // The flag is raised only after the wait and the null check, so a call without a profile does
    // not leave later batches waiting.
    co_await Engine::While([this] { return m_IsTakingScreenshot || m_BatchStarted; });
    if (!profile) {
        co_return;
    }
    m_BatchStarted = true;
    if (Engine::GameObject* setup = PictureSetup.Get(); setup != nullptr && !setup->ActiveInHierarchy()) {
        setup->SetActive(true);
    }
    const std::int32_t selected = profile->selectedLookId;
    for (std::size_t position = 0; position < profile->avatarSavedDatas.size(); ++position) {
        const std::shared_ptr<AvatarSavedData>& look = profile->avatarSavedDatas[position];
        if (!look) {
            continue;
        }
        // Each look is made the selected one for the length of its picture, so whoever reads the
        // profile's selection during the batch sees the look being photographed. The first
        // selection is put back after the loop.
        profile->selectedLookId = look->id;
        std::shared_ptr<AvatarSavedData> selectedLook = profile->SelectedAvatarSaved();
        co_await TakeScreenshot(std::move(selectedLook), TextureCallback());
    }
    profile->selectedLookId = selected;
    m_BatchStarted = false;
}

Engine::Texture2D* AvatarManagerBase::CreatePreviewTexture(std::span<const std::uint8_t> previewData,
                                                           Engine::Texture2D* fallback) {
    // The empty preview is shared by those who get it and is destroyed with the manager, so treat
    // it as read-only and do not keep it longer than that. It is returned both for empty data and
    // for data of the wrong length.
    Engine::Texture2D* otherwise = fallback != nullptr ? fallback : _emptyPreview.Get();
    if (previewData.empty()) {
        return otherwise;
    }
    if (previewData.size() != c_PreviewDataSize) {
        Engine::Log::Error(fmt::format("CreatePreviewTexture: {} bytes are no preview of {} x {}", previewData.size(),
                                       avatarPreviewWidth, avatarPreviewHeight));
        return otherwise;
    }
    const Engine::Ref<Engine::Texture2D> texture = NewPreviewTexture();
    texture->LoadRawTextureData(previewData);
    texture->Apply();
    return texture.Get();
}

// Fills an existing texture, where CreatePreviewTexture makes a new one. The length must fit the
// size and format of that texture. On null the texture has not been touched.
Engine::Texture2D* AvatarManagerBase::LoadPreviewData(Engine::Texture2D* texture,
                                                      std::span<const std::uint8_t> previewData) {
    if (texture == nullptr || previewData.empty()) {
        return nullptr;
    }
    if (previewData.size() != RawSizeOf(*texture)) {
        Engine::Log::Error(fmt::format("LoadPreviewData: {} bytes do not fit a texture of {} x {}", previewData.size(),
                                       texture->Width(), texture->Height()));
        return nullptr;
    }
    texture->LoadRawTextureData(previewData);
    texture->Apply();
    return texture;
}

void AvatarManagerBase::InitAvatarsPreviews() {
    SaveGlobals& save = CurrentSave();
    std::vector<std::shared_ptr<AvatarSavedData>> unpictured;
    const auto collect = [&](const ProfileSaveData& profile) {
        for (const std::shared_ptr<AvatarSavedData>& look : profile.avatarSavedDatas) {
            // The form is compared and not just the presence of a picture, so a look that changed
            // under the same id is collected too. A look met twice in this pass is also collected
            // twice, and StartQueuedScreenshot drops the second entry once the first has been
            // taken.
            if (look && !look->avatarPreview.IsTakenOf(PicturedForm(*look)) && !IsQueuedForItself(look)) {
                unpictured.push_back(look);
            }
        }
    };
    collect(save.saveSharedWritable.mainProfileData);
    for (const std::shared_ptr<ProfileSaveData>& guest : save.saveAvatars.guestsProfilesData) {
        if (guest) {
            collect(*guest);
        }
    }
    if (unpictured.empty()) {
        return;
    }
    // Tested after collecting, so the warning appears only when some look really lacks a picture.
    if (!HasBaseBodies()) {
        Engine::Log::Warning("InitAvatarsPreviews: there is no base body, so the looks get no pictures");
        return;
    }
    for (std::shared_ptr<AvatarSavedData>& look : unpictured) {
        EnqueueScreenshot(std::move(look), {});
    }
}

bool AvatarManagerBase::IsQueuedForItself(const std::shared_ptr<AvatarSavedData>& look) const {
    return std::any_of(_screenshotQueue.begin(), _screenshotQueue.end(), [&](const ScreenshotEntry& entry) {
        // An entry with a callback does not count, because it belongs to someone who may cancel
        // it. The extra entry costs little: it is skipped if the look has been pictured by then.
        return entry.AvatarSavedData == look && !entry.OnScreenshotTaken;
    });
}

// ---- Lighting ----

void AvatarManagerBase::SetLights() {
    // A variable that is not set counts as false, so the lights stay on in a scene that has
    // neither.
    const bool ingame = isIngame && isIngame->Value();
    const bool result = isResult && isResult->Value();
    SetActive(Lights, !ingame && !result);
}

void AvatarManagerBase::ActivateLighting(bool activate) {
    SetActive(Lighting, activate);
}

// ---- Random looks ----

std::shared_ptr<AvatarSavedData> AvatarManagerBase::StartRandomLook(std::shared_ptr<AvatarSavedData> look,
                                                                    int baseCount) {
    // A look that was passed in is cleared and used again, so its owner sees the new values. Only
    // a null look gets a new object.
    if (!look) {
        look = std::make_shared<AvatarSavedData>();
    }
    look->Clear();
    // The upper bound is exclusive: with 4 bases the genre is 0, 1, 2 or 3.
    look->genre = Engine::Random::Range(0, baseCount);
    return look;
}

void AvatarManagerBase::RandomizeBlendshapes(AvatarRender& render, AvatarSavedData& look) {
    for (const BlendshapePossibilities& entry : render.Blendshapes) {
        const int preset = Engine::Random::Range(0, static_cast<int>(entry.blendshapesPresets.size()));
        SetEntry(look.blendshapes, static_cast<int>(entry.type), preset);
    }
}

// Dresses the look one list at a time. Each choice is tested against what the look already wears,
// so an early list narrows the later ones. The shuffle keeps the same list from having first pick
// each time.
void AvatarManagerBase::RandomizeAccessories(AvatarRender& render, AvatarSavedData& look) {
    // A copy, because the shuffle and the removal of the skin must not reorder the body's own
    // lists.
    std::vector<std::shared_ptr<AccessoriesListReference>> lists = render.accessoriesLists;
    std::shared_ptr<AccessoriesListReference> skinList;
    const auto isSkin = [](const std::shared_ptr<AccessoriesListReference>& reference) {
        return reference && reference->Value() && reference->Value()->type == AccessoryType::Skin;
    };
    if (const auto found = std::find_if(lists.begin(), lists.end(), isSkin); found != lists.end()) {
        skinList = *found;
        lists.erase(found);
    }
    ArrayUtils::Shuffle(lists);
    // The skin colour is drawn first, since the hands copy it.
    if (skinList) {
        lists.insert(lists.begin(), skinList);
    }

    const GameConfig* config = GameConfig::Instance().Get();
    // Without a config the share is 0, and since no draw lies below 0, the empty item is then
    // never forced.
    const float emptyPercent = config != nullptr ? config->emptyAccessoryPercent : 0.0f;
    for (const std::shared_ptr<AccessoriesListReference>& reference : lists) {
        const std::shared_ptr<AccessoriesList> list = reference ? reference->Value() : nullptr;
        if (!list) {
            continue;
        }
        const bool hasEmpty =
            std::any_of(list->personalizations.begin(), list->personalizations.end(), [](const auto& item) {
                const std::shared_ptr<Accessory> accessory = item ? item->Value() : nullptr;
                return accessory && accessory->IsEmpty;
            });
        if (!hasEmpty) {
            RandomizeAssets(list->type, list.get(), render, look, false);
            RandomizeColorsAndChromas(list->type, *list, look);
            continue;
        }
        // One draw decides both steps. With a share of 0.3, a draw of 0.2 forces the empty item
        // and skips the colours, while a draw of 0.5 picks among all candidates and colours the
        // result. The empty item can still come up by chance in the second case.
        const float draw = Engine::Random::Value();
        RandomizeAssets(list->type, list.get(), render, look, draw < emptyPercent);
        if (draw >= emptyPercent) {
            RandomizeColorsAndChromas(list->type, *list, look);
        }
    }
}

void AvatarManagerBase::RandomizeAssets(AccessoryType type, const AccessoriesList* list, AvatarRender& render,
                                        AvatarSavedData& look, bool forceEmpty) {
    if (list == nullptr || list->personalizations.empty()) {
        Engine::Log::Error(fmt::format("AccessoryList null : {}", Engine::EnumName(type)));
        return;
    }
    // Positions in the full list, not in a filtered one, since the look stores the position.
    // Unset, locked and invalid items are left out, and so are those that clash with what the look
    // wears so far.
    std::vector<int> candidates;
    int firstEmpty = -1;
    for (std::size_t position = 0; position < list->personalizations.size(); ++position) {
        const auto& item = list->personalizations[position];
        const std::shared_ptr<Accessory> accessory = item ? item->Value() : nullptr;
        if (!accessory || accessory->Locked() || !accessory->IsValid()) {
            continue;
        }
        const int index = static_cast<int>(position);
        if (!render
                 .CheckIncompatibilities(index, PersonalizationType::Accessory, static_cast<int>(type),
                                         look.personalizationsIndexes)
                 .empty()) {
            continue;
        }
        candidates.push_back(index);
        if (firstEmpty < 0 && accessory->IsEmpty) {
            firstEmpty = index;
        }
    }
    // When nothing can be worn, the look keeps the entry it had for this type.
    if (candidates.empty()) {
        return;
    }
    // With candidates 2, 5 and 7, of which 5 is the empty item, a forced draw gives 5 and a free
    // one gives any of the three. If the empty item is itself locked or clashes, firstEmpty is
    // still -1 and the forced choice falls to position 0.
    const int chosen = forceEmpty ? std::max(firstEmpty, 0) : ArrayUtils::GetRandomElement(candidates);
    SetEntry(look.personalizationsIndexes, static_cast<int>(type), chosen);
}

void AvatarManagerBase::RandomizeColorsAndChromas(AccessoryType type, const AccessoriesList& list,
                                                  AvatarSavedData& look) {
    // Hands have no draw of their own: they repeat the skin's palette position, fade and final
    // colour as sub-colour 0. The skin must therefore already be in the look, and its colour must
    // have come from a palette and not from a chroma.
    if (type == AccessoryType::Hands) {
        const auto skin = std::find_if(look.colors.begin(), look.colors.end(),
                                       [](const auto& color) { return color && color->type == AccessoryType::Skin; });
        if (skin == look.colors.end()) {
            Engine::Log::Error("No skin color to apply to hands, should not happen");
            return;
        }
        const TypedColor& skinColor = **skin;
        look.colors.push_back(std::make_shared<TypedColor>(AccessoryType::Hands, 0, skinColor.value,
                                                           skinColor.fadeValue, skinColor.GetColor()));
        return;
    }

    const std::vector<Engine::Ref<Quorvel::DataAssets::Collections::ColorList>>& palettes = list.colors;
    const std::size_t typeIndex = static_cast<std::size_t>(type);
    // The item that RandomizeAssets has just chosen for this type, which is why that method must
    // run first. Its chromas compete with the list's palettes.
    std::shared_ptr<Accessory> worn;
    if (typeIndex < look.personalizationsIndexes.size()) {
        const int position = look.personalizationsIndexes[typeIndex];
        if (position >= 0 && static_cast<std::size_t>(position) < list.personalizations.size() &&
            list.personalizations[static_cast<std::size_t>(position)]) {
            worn = list.personalizations[static_cast<std::size_t>(position)]->Value();
        }
    }
    if (!worn) {
        Engine::Log::Error("RandomizeChroma error in list : " + Engine::EnumName(list.type));
    }
    // An empty list that lasts, so that the reference below can bind to it when nothing is worn.
    // The draw then has only the palettes to choose from.
    static const std::vector<std::shared_ptr<ChromaReference>> c_NoChromas;
    const std::vector<std::shared_ptr<ChromaReference>>& chromas = worn ? worn->chromas : c_NoChromas;

    // Every palette and every chroma weighs the same. With 3 palettes and 2 chromas the draw is 0
    // to 4, and 3 or 4 means a chroma, so 2 times in 5. The number only chooses the kind: which
    // chroma it will be is drawn anew among the unlocked ones.
    const int drawn = Engine::Random::Range(0, static_cast<int>(palettes.size() + chromas.size()));
    if (drawn >= static_cast<int>(palettes.size())) {
        std::vector<int> unlocked;
        for (std::size_t position = 0; position < chromas.size(); ++position) {
            const std::shared_ptr<Chroma> chroma = chromas[position] ? chromas[position]->Value() : nullptr;
            if (!chroma) {
                // Chromas exist only when an item is worn, so worn is set whenever the loop gets
                // here. One unset chroma gives up the whole draw for this type.
                Engine::Log::Error("Trying to access a null chroma in: " + worn->PersonalizationID);
                return;
            }
            if (!chroma->Locked()) {
                unlocked.push_back(static_cast<int>(position));
            }
        }
        // With all chromas locked the type gets neither a chroma nor colours; the draw does not go
        // back to the palettes.
        if (unlocked.empty()) {
            return;
        }
        SetEntry(look.chromasIndexes, static_cast<int>(type), unlocked[ArrayUtils::GetRandomIndex(unlocked)]);
        return;
    }

    // Drawn colours replace the worn item's chroma, which would otherwise cover them and be saved with the look.
    SetEntry(look.chromasIndexes, static_cast<int>(type), 0);
    IndexPercentArray tones;
    const GameConfig* config = GameConfig::Instance().Get();
    // Without tone chances for this type, the first colour drawn is kept and all colours are
    // equally likely.
    const bool hasTones = config != nullptr && config->personalizationTonesPercents.TryGet(type, tones);
    for (std::size_t subColor = 0; subColor < palettes.size(); ++subColor) {
        const Quorvel::DataAssets::Collections::ColorList* palette = palettes[subColor].Get();
        // An empty palette is passed over but still uses up its number, so the sub-colours stored
        // after it keep matching their palettes.
        if (palette == nullptr || palette->Count() == 0) {
            continue;
        }
        const std::vector<std::shared_ptr<Quorvel::DataAssets::Variables::ColorReference>>& colors = palette->Items();
        const int count = static_cast<int>(colors.size());
        int chosen = ArrayUtils::GetRandomIndex(colors);
        if (hasTones) {
            bool accepted = false;
            for (int test = 0; test < c_ToneTests; ++test) {
                // Draws a colour evenly and keeps it with its own chance, so colours come out in
                // proportion to their chances. A colour with 0.3 is kept three times as often as
                // one with 0.1. The chances need not add up to 1.
                if (tones.GetPercent(chosen) >= Engine::Random::Value()) {
                    accepted = true;
                    break;
                }
                chosen = ArrayUtils::GetRandomIndex(colors);
            }
            // When no test succeeds, the colour drawn last is used all the same, so the look is
            // not left without this sub-colour.
            if (!accepted) {
                Engine::Log::Error("RandomizeColorsAndChromas infinite loop");
            }
        }
        const Engine::Color color = ColorAt(colors, chosen);
        // The last colour fades towards the first: in a palette of 6, position 5 is followed by 0.
        // In a palette of one, the colour fades to itself and stays as it is.
        const Engine::Color next = ColorAt(colors, (chosen + 1) % count);
        // Gives 0 to 5, both included. A fade of 3 is a blend of 0.6, so a channel that goes from
        // 0.2 to 0.7 ends at 0.5. At 5 the result is the next colour itself.
        const int fade = Engine::Random::Range(0, c_FadeSteps + 1);
        const float blend = std::clamp(static_cast<float>(fade) / static_cast<float>(c_FadeSteps), 0.0f, 1.0f);
        // The position and the fade are stored beside the finished colour, so the choice can be
        // traced in the palette as well as shown directly.
        look.colors.push_back(std::make_shared<TypedColor>(type, static_cast<std::int32_t>(subColor), chosen, fade,
                                                           color + (next - color) * blend));
    }
}

// Draws one unlocked animation for each type that the body offers. A type with none unlocked keeps
// the entry it has.
void AvatarManagerBase::RandomizeAnimations(AvatarRender& render, AvatarSavedData& look) {
    for (const PersonalizableAnimationTypedList& entry : render.personalizationsAnimations) {
        std::vector<int> unlocked;
        for (std::size_t position = 0; position < entry.animations.size(); ++position) {
            const std::shared_ptr<PersonalizableAnimation> animation =
                entry.animations[position] ? entry.animations[position]->Value() : nullptr;
            if (animation && !animation->Locked()) {
                unlocked.push_back(static_cast<int>(position));
            }
        }
        if (unlocked.empty()) {
            continue;
        }
        const int drawn = unlocked[ArrayUtils::GetRandomIndex(unlocked)];
        const auto type = static_cast<std::size_t>(entry.type);
        // Unlike SetEntry, this does not grow the array: a type beyond its end is logged and
        // skipped. The look must bring an array that is long enough. A negative type becomes a
        // huge number in the cast and is caught here as well.
        if (type >= look.animationsIndexes.size()) {
            Engine::Log::Error("animationsIndexes array too small");
            continue;
        }
        look.animationsIndexes[type] = drawn;
    }
}

}  // namespace Quorvel::ZR2024
