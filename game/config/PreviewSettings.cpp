/*
 * Copies the two preview values out of the record that belongs to the edition.
 */
#include "game/config/PreviewSettings.h"

#include "game/config/GameConfig.h"
#include "game/config/zr2024/GameConfig.h"

namespace Quorvel {

PreviewSettings PreviewSettings::Of(Engine::Edition edition) {
    if (edition == Engine::Edition::ZR2024) {
        if (const Engine::Ref<ZR2024::GameConfig> config = ZR2024::GameConfig::Instance()) {
            return {config->SongVolumePreview, config->PreviewFadeDuration};
        }
        // Leaves here so that a missing 2024 record never falls back to the 2025 values.
        return {};
    }
    // Serves every edition other than ZR2024.
    if (const Engine::Ref<GameConfig> config = GameConfig::Instance()) {
        return {config->SongVolumePreview, config->PreviewFadeDuration};
    }
    return {};
}

}  // namespace Quorvel
