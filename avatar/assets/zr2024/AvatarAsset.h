#pragma once

#include <cstdint>
#include <string>

#include "engine/content/Asset.h"
#include "engine/core/object/Ref.h"
#include "game/binding/collections/IdValue.h"
#include "game/binding/collections/TypedLists.h"

namespace Engine {
class AnimatorOverrideController;
class GameObject;
class Texture2D;
class Transform;
}  // namespace Engine

namespace Quorvel::ZR2024 {

/// One of the fixed avatars of the game template that a player can choose: its body, animations and pictures. As an
/// item of an `AvatarList` its key is `id` and its value the asset itself. `Instance` is the body made from it, at
/// run time only. Main thread only.
class AvatarAsset : public Engine::DataAsset, public IIdValueReadOnly<int, Engine::Ref<AvatarAsset>> {
public:
    static void Describe(Engine::TypeBuilder<AvatarAsset>& type);

    int Id() const override { return id; }
    Engine::Ref<AvatarAsset> Value() const override { return const_cast<AvatarAsset*>(this); }
    const std::string& Name() const { return _name; }
    Engine::GameObject* Instance() const { return m_Instance.Get(); }
    void SetInstance(Engine::GameObject* instance) { m_Instance = instance; }

    std::int32_t id = 0;
    std::string _name;
    Engine::Ref<Engine::Transform> body;
    Engine::Ref<Engine::AnimatorOverrideController> bodyAnim;
    Engine::Ref<Engine::Texture2D> texture;
    Engine::Ref<Engine::Texture2D> textureHD;
    Engine::Ref<Engine::Texture2D> textureEnemy;
    Engine::Ref<Engine::Texture2D> textureSoloUnlocked;
    Engine::Ref<Engine::Transform> celebrationBackground;
    Engine::Ref<Engine::Transform> celebrationBackgroundBig;
    Engine::Ref<Quorvel::DataAssets::Collections::SpriteList> familyTextureList;

private:
    Engine::Ref<Engine::GameObject> m_Instance;
};

}  // namespace Quorvel::ZR2024
