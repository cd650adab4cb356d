/*
 * Fills the manager's slots with bodies instantiated asynchronously from asset references, and
 * reports through callbacks. A load reuses a matching body or unloads the old one and calls
 * GenerateBodyAsync, whose completion stores the body and its reference in the slot before the
 * caller's callback runs. The reference is kept because unloading must hand it back with the
 * instance. A set of loading slots holds off a second look for a slot until the first has
 * finished.
 */
#include "avatar/manager/zr2024/AvatarManagerAddressables.h"

#include <fmt/format.h>

#include "avatar/model/zr2024/AvatarSavedData.h"
#include "avatar/renderer/zr2024/AvatarActor.h"
#include "avatar/renderer/zr2024/AvatarRender.h"
#include "engine/animation/controllers/Animator.h"
#include "engine/core/log/Log.h"
#include "engine/core/reflection/TypeOf.h"
#include "engine/scene/GameObject.h"
#include "game/assets/zr2024/AddressablesQv.h"
#include "game/career/zr2024/CareerContent.h"

namespace Quorvel::ZR2024 {
namespace {

const Engine::Registered<AvatarManagerAddressables> c_AvatarManagerAddressablesType(
    "ZR2024.Quorvel.AvatarManagerAddressables");

// Turns a negative id, an id past the end and an unset entry into the same null result. With two
// references, ids 0 and 1 can succeed. The pointer leads into the vector, so it must not be kept
// beyond changes to it.
const Engine::AssetReference* ReferenceAt(const std::vector<Engine::AssetReference>& references, int id) {
    if (id < 0 || static_cast<std::size_t>(id) >= references.size()) {
        return nullptr;
    }
    const Engine::AssetReference& reference = references[static_cast<std::size_t>(id)];
    return reference.IsSet() ? &reference : nullptr;
}

}  // namespace

void AvatarManagerAddressables::Describe(Engine::TypeBuilder<AvatarManagerAddressables>& type) {
    type.Field("AvatarBasesRef", &AvatarManagerAddressables::AvatarBasesRef);
    type.Field("AvatarActorsRef", &AvatarManagerAddressables::AvatarActorsRef);
}

void AvatarManagerAddressables::UnloadAvatar(int slot) {
    Avatar* body = GetAvatar(slot);
    if (body == nullptr) {
        return;
    }
    // Taken while the body can still be asked for it; the steps below need the object after the
    // body has been released.
    const Engine::Ref<Engine::GameObject> instance = body->GetGameObject();
    body->Release();
    // The reference must be the one this instance was made from; GenerateBodyAsync stores the two
    // together under the same slot.
    AddressablesQv::DestroyAsset(AvatarsAssetRef[static_cast<std::size_t>(slot)], instance.Get());
    if (instance) {
        Engine::ObjectStore::Destroy(*instance);
    }
    Avatars[static_cast<std::size_t>(slot)] = nullptr;
}

// Picks actors by position in the list, so the name goes unused. A bad id, slot or type calls the
// callback with null before this method returns, so callers must have their state ready before
// calling. The slot should be empty already, because the completion overwrites its entry.
void AvatarManagerAddressables::GenerateBodyAsync(Engine::Transform* /*guide*/, int id, AvatarType type, int slot,
                                                  const std::string& /*actorName*/,
                                                  std::function<void(Engine::GameObject*)> callback) {
    const Engine::AssetReference* reference = nullptr;
    if (type == AvatarType::Base) {
        reference = ReferenceAt(AvatarBasesRef, id);
        if (reference == nullptr) {
            Engine::Log::Error(fmt::format("GenerateBody AvatarType.Base failed - Id does not exist : {}", id));
        }
    } else if (type == AvatarType::Actor) {
        reference = ReferenceAt(AvatarActorsRef, id);
        if (reference == nullptr) {
            Engine::Log::Error(
                fmt::format("GenerateBody AvatarType.Actor failed - Id does not exist in the list : {}", id));
        }
    }
    if (reference == nullptr || !IsSlot(slot)) {
        if (callback) {
            callback(nullptr);
        }
        return;
    }
    const Engine::Ref<AvatarManagerAddressables> self = this;
    // A copy, because the completion may run after this method has returned and needs the
    // reference to store it for UnloadAvatar.
    const Engine::AssetReference made = *reference;
    AddressablesQv::InstantiateAssetAsync(made, SlotParent(slot),
                                          [self, made, type, slot, callback](Engine::Ref<Engine::GameObject> object) {
                                              Engine::GameObject* body = object.Get();
                                              if (self && body != nullptr) {
                                                  const Engine::Ref<Avatar> avatar = body->GetComponent<Avatar>();
                                                  // The slot is filled before the callback runs,
                                                  // because the callbacks of the load methods and
                                                  // Randomize look the body up by slot. An object
                                                  // without an Avatar component leaves a null entry.
                                                  self->Avatars[static_cast<std::size_t>(slot)] = avatar;
                                                  self->AvatarsAssetRef[static_cast<std::size_t>(slot)] = made;
                                                  if (avatar) {
                                                      avatar->SetType(type);
                                                  }
                                              }
                                              if (callback) {
                                                  // With the manager gone the callback gets null, so
                                                  // the caller sees it as a failed load.
                                                  callback(self ? body : nullptr);
                                              }
                                          });
}

// Common last stage for a reused body and a newly made one. The look must not be null;
// LoadAvatarAsync checks that before it starts.
void AvatarManagerAddressables::ShowLoadedLook(AvatarRender& render, const std::shared_ptr<AvatarSavedData>& look,
                                               int slot, bool isPicture,
                                               const std::function<void(AvatarRender*)>& callback) {
    render.GetGameObject()->SetActive(true);
    render.SetAvatar(*look, false, false);
    render.isPicture = isPicture;
    if (isPicture && render.animator) {
        render.animator->SetController(render.pictureAnimator.Get());
    }
    UpdateAnimator(slot);
    ApplyFeedback(render);
    // The mark is removed before the callback, so the callback may itself start another load for
    // this slot; with the mark still set, LoadAvatarAsync would return without doing anything.
    _loadingAvatarIndexes.erase(slot);
    if (callback) {
        callback(&render);
    }
    OnAvatarOnstantiateBase(slot);
}

void AvatarManagerAddressables::LoadAvatarAsync(Engine::Transform* guide, const std::shared_ptr<AvatarSavedData>& look,
                                                int slot, bool isPicture, std::function<void(AvatarRender*)> callback) {
    if (!look || !IsSlot(slot)) {
        Engine::Log::Error(fmt::format("LoadAvatarAsync: no look for slot {}", slot));
        if (callback) {
            callback(nullptr);
        }
        return;
    }
    // One look at a time per slot: two running loads would both write the slot's entry, and the
    // body stored first would no longer be reachable through it.
    if (_loadingAvatarIndexes.contains(slot)) {
        return;
    }
    // Set before anything that can finish the load. For a genre outside the list,
    // GenerateBodyAsync calls back at once and the mark is erased there; inserting it afterwards
    // would block the slot.
    _loadingAvatarIndexes.insert(slot);
    ApplyGuide(guide, slot);
    Avatar* current = GetAvatar(slot);
    if (current != nullptr && current->Type() != AvatarType::Actor && current->Id() == look->genre) {
        // A matching body without a render falls through and is replaced like a body that does not
        // match.
        if (AvatarRender* render = GetAvatarRender(slot)) {
            ShowLoadedLook(*render, look, slot, isPicture, callback);
            return;
        }
    }
    UnloadAvatar(slot);
    const Engine::Ref<AvatarManagerAddressables> self = this;
    GenerateBodyAsync(guide, look->genre, AvatarType::Base, slot, std::string(),
                      [self, look, slot, isPicture, callback](Engine::GameObject* object) {
                          if (!self) {
                              return;
                          }
                          AvatarRender* render = object != nullptr ? self->GetAvatarRender(slot) : nullptr;
                          if (render == nullptr) {
                              // A failed load also has to clear the mark, or later looks for this
                              // slot would be turned away.
                              self->_loadingAvatarIndexes.erase(slot);
                              if (callback) {
                                  callback(nullptr);
                              }
                              return;
                          }
                          self->ShowLoadedLook(*render, look, slot, isPicture, callback);
                      });
}

void AvatarManagerAddressables::LoadActorAsync(Engine::Transform* guide, Actor* actor, int slot,
                                               std::function<void(bool)> callback) {
    if (actor == nullptr || !IsSlot(slot)) {
        Engine::Log::Error(fmt::format("LoadActorAsync: no actor for slot {}", slot));
        if (callback) {
            callback(false);
        }
        return;
    }
    ApplyGuide(guide, slot);
    Avatar* current = GetAvatar(slot);
    // Both kinds of id are positions in a list, so actor 0 and base body 0 both exist; the type
    // tells them apart.
    if (current != nullptr && current->Type() == AvatarType::Actor && current->Id() == actor->Id()) {
        current->GetGameObject()->SetActive(true);
        UpdateAnimator(slot);
        OnAvatarOnstantiateBase(slot);
        return;
    }
    UnloadAvatar(slot);
    const Engine::Ref<AvatarManagerAddressables> self = this;
    GenerateBodyAsync(guide, actor->Id(), AvatarType::Actor, slot, actor->ObjectID(),
                      [self, slot, callback](Engine::GameObject* object) {
                          // One false result covers a vanished manager and a body that could not
                          // be made.
                          if (!self || object == nullptr) {
                              if (callback) {
                                  callback(false);
                              }
                              return;
                          }
                          // The slot is asked again rather than the object, and may give null when
                          // the object carries no Avatar component.
                          if (Avatar* body = self->GetAvatar(slot)) {
                              body->GetGameObject()->SetActive(true);
                          }
                          self->UpdateAnimator(slot);
                          if (callback) {
                              callback(true);
                          }
                          self->OnAvatarOnstantiateBase(slot);
                      });
}

Engine::Routine AvatarManagerAddressables::Randomize(Engine::Transform* guide, int slot,
                                                     std::shared_ptr<AvatarSavedData> look, bool isPreview) {
    look = StartRandomLook(std::move(look), static_cast<int>(AvatarBasesRef.size()));
    if (!IsSlot(slot)) {
        co_return;
    }
    // A body already in the slot takes the draw at once and stays there; the rest of the method
    // deals with an empty slot.
    if (AvatarRender* render = GetAvatarRender(slot)) {
        RandomizeBlendshapes(*render, *look);
        RandomizeAccessories(*render, *look);
        RandomizeAnimations(*render, *look);
        render->SetAvatar(*look, isPreview, false);
        co_return;
    }

    // A temporary body for the draw. When it cannot be made the draw ends, with the slot left empty.
    struct Outcome {
        bool ended = false;
    };
    // Shared between the coroutine and the completion, so the completion can still write to it if
    // the coroutine's frame is gone by then.
    const auto outcome = std::make_shared<Outcome>();
    const Engine::Ref<AvatarManagerAddressables> self = this;
    std::function<void(Engine::GameObject*)> completion = [self, outcome, look, slot,
                                                           isPreview](Engine::GameObject* object) {
        // Set before the early return below; otherwise a body that could not be made would leave
        // the coroutine waiting forever.
        outcome->ended = true;
        AvatarRender* render = self && object != nullptr ? self->GetAvatarRender(slot) : nullptr;
        if (render == nullptr) {
            return;
        }
        self->RandomizeBlendshapes(*render, *look);
        self->RandomizeAccessories(*render, *look);
        self->RandomizeAnimations(*render, *look);
        render->SetAvatar(*look, isPreview, false);
    };
    GenerateBodyAsync(guide, look->genre, AvatarType::Base, slot, std::string(), std::move(completion));
    // If generation fails at once, the flag is already true here. The lambda may hold a reference
    // to the pointer because that local lives in the coroutine's frame across the wait.
    co_await Engine::Until([&outcome] { return outcome->ended; });
    // Removes the temporary body; if none was made, the slot is empty and the call does nothing.
    UnloadAvatar(slot);
}

}  // namespace Quorvel::ZR2024
