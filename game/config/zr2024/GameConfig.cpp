/*
 * Names the 2024 record's six fields for content and keeps the loaded record in a process-wide
 * slot, apart from the 2025 one.
 */
#include "game/config/zr2024/GameConfig.h"

#include "engine/core/object/ProcessState.h"
#include "game/config/LoadConfig.h"

namespace Quorvel::ZR2024 {
namespace {

// The prefix keeps this class apart from the 2025 one, registered as "Quorvel.GameConfig".
const Engine::Registered<GameConfig> c_GameConfig2024Type("ZR2024.Quorvel.GameConfig");

struct GameConfig2024Statics {
    Engine::Ref<GameConfig> instance;
};

}  // namespace

void GameConfig::Describe(Engine::TypeBuilder<GameConfig>& type) {
    type.Field("SongVolumePreview", &GameConfig::SongVolumePreview);
    type.Field("AnnotationOffset", &GameConfig::AnnotationOffset);
    type.Field("PreviewFadeDuration", &GameConfig::PreviewFadeDuration);
    type.Field("MaxCharactersInProfileName", &GameConfig::MaxCharactersInProfileName);
    // A single float here, but an array by accessory type in the 2025 record.
    type.Field("emptyAccessoryPercent", &GameConfig::emptyAccessoryPercent);
    type.Field("personalizationTonesPercents", &GameConfig::personalizationTonesPercents);
}

// LoadConfig fills the slot by reference; a failed load leaves it empty, so the next call retries.
Engine::Ref<GameConfig> GameConfig::Instance() {
    return LoadConfig(Engine::ProcessState<GameConfig2024Statics>().instance, "ZR2024/GameConfigZR2024");
}

}  // namespace Quorvel::ZR2024
