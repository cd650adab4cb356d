#pragma once

#include "engine/graphics/textures/Sprite.h"
#include "engine/scene/Behaviour.h"
#include "game/binding/collections/TypedReadOnlyDictionaries.h"
#include "game/binding/links/LinkableSprite.h"
#include "game/binding/variables/EnumFamilies.h"

namespace Quorvel {

/// Pushes the sprite of a medal for the game mode in play, from a table by mode and medal: 2025 takes the game
/// manager's current mode, 2024 the mode of its own reference. A mode or a medal without an entry changes nothing.
/// It refreshes when enabled, when a field changes and when content calls `UpdateVariables`. Main thread only.
class MedalSpriteLinker : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<MedalSpriteLinker>& type);

    void UpdateVariables();

protected:
    void OnEnable() override { UpdateVariables(); }
    void OnValidate() override { UpdateVariables(); }

private:
    Engine::Ref<DataAssets::Collections::SpriteByMedalDictionaryByGameModesDictionary> m_MedalsDatabase;
    DataAssets::Variables::GameModesReference m_GameMode;  // 2024 only
    DataAssets::Variables::MedalReference m_Medal;
    Link::LinkableSprite m_MedalSprite;
};

}  // namespace Quorvel
