/*
 * Gives the game code one shared set of values, plus helpers that translate device settings, size
 * sprites and look things up by name. Most helpers are independent of each other; the shared state
 * matters to PitchMedium, which caches its result there, and to the object types, where
 * LoadObjectTypes fills the list that GetObjectType searches. Lookups that find nothing return a
 * neutral result, such as 0, null or Classic, instead of failing.
 */
#include "app/globals/GameGlobals.h"

#include <algorithm>

#include "engine/animation/controllers/Animator.h"
#include "engine/animation/controllers/AnimatorController.h"
#include "engine/content/Assets.h"
#include "engine/core/math/Mathf.h"
#include "engine/core/object/ProcessState.h"
#include "engine/core/reflection/Enum.h"
#include "engine/graphics/effects/SpriteRenderer.h"
#include "engine/graphics/textures/Sprite.h"
#include "game/assets/AddressablesQv.h"
#include "game/songs/GameSong.h"
#include "game/songs/GameSongDatabase.h"

namespace QBGame {

GameGlobals::Values& GameGlobals::Get() {
    return Engine::ProcessState<Values>();
}

bool GameGlobals::IsSamePlatformGroup(Engine::RuntimePlatform platform) {
    using Engine::RuntimePlatform;
    // Maps each platform to one representative of its group, so comparing representatives compares
    // groups. PS5 becomes PS4 and therefore matches a PS4 device; both Xbox One values become
    // GameCoreXboxSeries. A platform not listed stands for itself.
    const auto group = [](RuntimePlatform of) {
        switch (of) {
            case RuntimePlatform::PS5:
                return RuntimePlatform::PS4;
            case RuntimePlatform::GameCoreXboxOne:
            case RuntimePlatform::XboxOne:
                return RuntimePlatform::GameCoreXboxSeries;
            default:
                return of;
        }
    };
    return group(platform) == group(Engine::Device::Profile().Platform);
}

Language GameGlobals::GetSystemLanguage() {
    switch (Engine::Device::Profile().Language) {
        case Engine::SystemLanguage::German:
            return Language::De;
        case Engine::SystemLanguage::French:
            return Language::Fr;
        case Engine::SystemLanguage::Italian:
            return Language::It;
        case Engine::SystemLanguage::Japanese:
            return Language::Ja;
        case Engine::SystemLanguage::Polish:
            return Language::Pl;
        case Engine::SystemLanguage::Spanish:
            return Language::Es;
        default:
            return Language::En;
    }
}

void GameGlobals::ScaleSprite(Engine::SpriteRenderer& renderer, Engine::Texture2D& texture, const Engine::Rect& rect) {
    const Engine::Ref<Engine::Sprite> former = renderer.Sprite();
    float pixelsPerUnit = 100.0f;
    if (former) {
        const Engine::Rect formerRect = former->Rect();
        // Keeps the longer side at its former world size. A former sprite of 200x100 at 100 pixels
        // per unit is 2 units wide; a new 400x300 rect gets 400 * (100 / 200) = 200 pixels per
        // unit, again 2 units. Without a former sprite the default of 100 applies.
        pixelsPerUnit = std::max(rect.width, rect.height) *
                        (former->PixelsPerUnit() / std::max(formerRect.width, formerRect.height));
    }
    const Engine::Ref<Engine::Sprite> scaled = Engine::Sprite::Create(&texture, rect, {0.5f, 0.5f}, pixelsPerUnit);
    scaled->SetName(texture.Name() + "ScaledSprite");
    renderer.SetSprite(scaled.Get());
}

float GameGlobals::GetStateLength(const Engine::Animator& animator, const std::string& clipName) {
    // The cast gives null for a missing controller and for one of another type, and both count as
    // length 0.
    const auto* controller = dynamic_cast<const Engine::AnimatorController*>(animator.Controller().Get());
    if (!controller) {
        return 0.0f;
    }
    for (const Engine::AnimatorLayer& layer : controller->layers) {
        for (const Engine::AnimatorState& state : layer.states) {
            const Engine::AnimationClip* clip = controller->ClipOf(state);
            // The text is compared with the clip's name, not the state's. Layers and states are
            // searched in order, so a short text such as "Idle" also matches an earlier
            // "IdleLong".
            if (clip && clip->Name().find(clipName) != std::string::npos) {
                return clip->Length();
            }
        }
    }
    return 0.0f;
}

bool GameGlobals::IsLaunchedOnce() {
    Quorvel::GameSongDatabase* database = Quorvel::GameSongDatabase::Instance(Engine::Edition::ZR2025);
    if (!database) {
        return false;
    }
    // Empty references in the catalogue are skipped, and the search stops at the first launched
    // song.
    return std::ranges::any_of(database->Songs(),
                               [](const Engine::Ref<Quorvel::GameSong>& song) { return song && song->LaunchedOnce(); });
}

GameModes GameGlobals::ConvertStringToMode(const std::string& text) {
    for (const GameModes mode : Engine::EnumValues<GameModes>()) {
        // Case matters here, and if one mode's name is contained in another's, the one enumerated
        // earlier wins.
        if (text.find(Engine::EnumName(mode)) != std::string::npos) {
            return mode;
        }
    }
    return GameModes::Classic;
}

int GameGlobals::PitchMedium() {
    Values& values = Get();
    if (!values.pitchMedium) {
        // The default range 34 to 83 gives 58.5, which rounds to the even 58. The result is kept,
        // so a later change to PitchMin or PitchMax does not move it; set them before the first
        // call.
        const float middle = static_cast<float>(values.PitchMin + values.PitchMax) * 0.5f;
        values.pitchMedium = static_cast<int>(Engine::Mathf::RoundHalfEven(middle));
    }
    return *values.pitchMedium;
}

void GameGlobals::LoadObjectTypes() {
    Quorvel::AddressablesQv::LoadAssetsAsync<ObjectType>(
        "InGame_ObjectTypes", [](const std::shared_ptr<Engine::AssetOperation>& operation) {
            if (operation->Status() != Engine::AssetStatus::Succeeded) {
                return;
            }
            std::vector<Engine::Ref<ObjectType>> loaded;
            for (const Engine::Ref<Engine::Object>& each : operation->Results()) {
                // Results of another type are dropped.
                if (const Engine::Ref<ObjectType> type = each.As<ObjectType>()) {
                    loaded.push_back(type);
                }
            }
            // The list is replaced as a whole, and only when something usable arrived; a
            // successful load without any ObjectType also leaves the former list in place.
            if (!loaded.empty()) {
                Get().objectTypeList = std::move(loaded);
            }
        });
}

// Until a load has completed the list may be empty, so callers must be ready for null.
Engine::Ref<ObjectType> GameGlobals::GetObjectType(const std::string& typeName) {
    for (const Engine::Ref<ObjectType>& type : Get().objectTypeList) {
        if (type && type->Name() == typeName) {
            return type;
        }
    }
    return nullptr;
}

Engine::Routine GameGlobals::Pause(float seconds) {
    co_await Engine::Seconds(seconds);
}

}  // namespace QBGame
