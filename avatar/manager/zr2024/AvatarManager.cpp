/*
 * Fills the manager's slots with bodies cloned from templates, all within the call. Loading a look
 * or an actor first applies the guide, then keeps the slot's body if it already matches, or else
 * unloads it and generates another. The look, animator and feedback are applied to whatever body
 * the slot then holds. Randomizing instead runs over several frames and borrows a body if the slot
 * is empty.
 */
#include "avatar/manager/zr2024/AvatarManager.h"

#include <fmt/format.h>

#include "avatar/model/zr2024/AvatarSavedData.h"
#include "avatar/renderer/zr2024/AvatarActor.h"
#include "avatar/renderer/zr2024/AvatarRender.h"
#include "engine/animation/controllers/Animator.h"
#include "engine/core/log/Log.h"
#include "engine/core/reflection/TypeOf.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "game/career/zr2024/CareerContent.h"

namespace Quorvel::ZR2024 {
namespace {

const Engine::Registered<AvatarManager> c_AvatarManagerType("ZR2024.Quorvel.AvatarManager");

}  // namespace

void AvatarManager::Describe(Engine::TypeBuilder<AvatarManager>& type) {
    type.Field("AvatarBasesRef", &AvatarManager::AvatarBasesRef);
    type.Field("AvatarActors", &AvatarManager::AvatarActors);
}

// Overwrites the slot without unloading what it holds, so callers must empty it first: the loading
// methods call UnloadAvatar, and Randomize comes here only for an empty slot. On failure the slot
// is left as it was.
void AvatarManager::GenerateBody(Engine::Transform* /*guide*/, int id, AvatarType type, int slot,
                                 const std::string& actorName) {
    if (!IsSlot(slot)) {
        return;
    }
    Avatar* bodyTemplate = nullptr;
    if (type == AvatarType::Base) {
        // The sign is tested before the cast, which would turn -1 into a huge index. With three
        // templates, ids 0 to 2 pass; 3, or an empty entry in the list, ends in the error below.
        if (id >= 0 && static_cast<std::size_t>(id) < AvatarBasesRef.size()) {
            bodyTemplate = AvatarBasesRef[static_cast<std::size_t>(id)].Get();
        }
        if (bodyTemplate == nullptr) {
            Engine::Log::Error(fmt::format("GenerateBody AvatarType.Base failed - Id does not exist : {}", id));
            return;
        }
    } else if (type == AvatarType::Actor) {
        // The first actor whose object id equals the name wins; the numeric id serves just for the
        // error message. Entries without an actor or a value are skipped before the comparison.
        for (const Engine::Ref<AvatarActor>& actor : AvatarActors) {
            if (actor && actor->ActorVar && actor->ActorVar->Value() &&
                actor->ActorVar->Value()->ObjectID() == actorName) {
                bodyTemplate = actor.Get();
                break;
            }
        }
        if (bodyTemplate == nullptr) {
            Engine::Log::Error(
                fmt::format("GenerateBody AvatarType.Actor failed - Id does not exist in the list : {}", id));
            return;
        }
    } else {
        return;
    }
    const Engine::Ref<Avatar> body = Engine::Instantiate(bodyTemplate, SlotParent(slot));
    Avatars[static_cast<std::size_t>(slot)] = body;
    // LoadAvatar and LoadActor read this type back to decide whether the body can be reused.
    body->SetType(type);
}

void AvatarManager::UnloadAvatar(int slot) {
    Avatar* body = GetAvatar(slot);
    if (body == nullptr) {
        return;
    }
    // The body is reached through a raw pointer, so it is released before its object is destroyed,
    // and the slot is cleared so that later lookups find it empty.
    body->Release();
    Engine::ObjectStore::Destroy(*body->GetGameObject());
    Avatars[static_cast<std::size_t>(slot)] = nullptr;
}

AvatarRender* AvatarManager::LoadAvatar(Engine::Transform* guide, const std::shared_ptr<AvatarSavedData>& look,
                                        int slot, bool isPicture) {
    if (!look || !IsSlot(slot)) {
        Engine::Log::Error(fmt::format("LoadAvatar: no look for slot {}", slot));
        return nullptr;
    }
    ApplyGuide(guide, slot);
    Avatar* current = GetAvatar(slot);
    // For a look of genre 1, a base body with id 1 is kept and just reactivated; a base body with
    // id 2 or an actor's body is replaced.
    if (current == nullptr || current->Type() == AvatarType::Actor || current->Id() != look->genre) {
        UnloadAvatar(slot);
        GenerateBody(guide, look->genre, AvatarType::Base, slot, std::string());
    } else {
        current->GetGameObject()->SetActive(true);
    }
    // Looked up afresh because the old pointer may belong to a body just unloaded, and because
    // generation can fail and leave the slot empty.
    AvatarRender* render = GetAvatarRender(slot);
    if (render == nullptr) {
        return nullptr;
    }
    render->SetAvatar(*look, false, false);
    render->isPicture = isPicture;
    // The picture controller goes in before UpdateAnimator, so that call works on the controller
    // the body will keep.
    if (isPicture && render->animator) {
        render->animator->SetController(render->pictureAnimator.Get());
    }
    UpdateAnimator(slot);
    ApplyFeedback(*render);
    OnAvatarOnstantiateBase(slot);
    return render;
}

void AvatarManager::LoadActor(Engine::Transform* guide, Actor* actor, int slot) {
    if (actor == nullptr || !IsSlot(slot)) {
        Engine::Log::Error(fmt::format("LoadActor: no actor for slot {}", slot));
        return;
    }
    ApplyGuide(guide, slot);
    Avatar* current = GetAvatar(slot);
    // The type is compared as well as the id, since a base body and an actor may share a number.
    if (current != nullptr && current->Type() == AvatarType::Actor && current->Id() == actor->Id()) {
        current->GetGameObject()->SetActive(true);
        UpdateAnimator(slot);
        OnAvatarOnstantiateBase(slot);
        return;
    }
    UnloadAvatar(slot);
    GenerateBody(guide, actor->Id(), AvatarType::Actor, slot, actor->ObjectID());
    UpdateAnimator(slot);
    OnAvatarOnstantiateBase(slot);
}

Engine::Routine AvatarManager::Randomize(Engine::Transform* guide, int slot, std::shared_ptr<AvatarSavedData> look,
                                         bool isPreview) {
    look = StartRandomLook(std::move(look), static_cast<int>(AvatarBasesRef.size()));
    // Remembers whether the body was borrowed for the draw, so that a body already on the stage is
    // not unloaded at the end.
    bool madeHere = false;
    if (IsSlot(slot) && GetAvatar(slot) == nullptr) {
        GenerateBody(guide, look->genre, AvatarType::Base, slot, std::string());
        madeHere = true;
    }
    co_await Engine::Frames(2);
    // The render is fetched after the wait, as the slot may have changed in the meantime or
    // generation may have failed.
    if (AvatarRender* render = GetAvatarRender(slot)) {
        RandomizeBlendshapes(*render, *look);
        RandomizeAccessories(*render, *look);
        render->SetAvatar(*look, isPreview, false);
    }
    if (madeHere) {
        UnloadAvatar(slot);
    }
}

}  // namespace Quorvel::ZR2024
