#pragma once

#include "avatar/model/zr2024/PersonalizationTypes.h"
#include "engine/content/Asset.h"
#include "game/containers/IndexPercentArray.h"
#include "game/containers/zr2024/EnumArray.h"

namespace Quorvel::ZR2024 {

/// The 2024 edition's smaller tuning record, packaged as "ZR2024/GameConfigZR2024" and loaded on the first read of
/// `Instance`. Never written at run time. Main thread only.
class GameConfig : public Engine::DataAsset {
public:
    static constexpr const char* GameConfigAssetName = "GameConfigZR2024";

    static void Describe(Engine::TypeBuilder<GameConfig>& type);

    /// The cached record, loaded again while there is none; logs an error and gives none when it is not packaged.
    static Engine::Ref<GameConfig> Instance();

    float SongVolumePreview = 0.4f;
    float AnnotationOffset = 0.2f;
    float PreviewFadeDuration = 0.3f;
    /// The longest profile name, also for the 2024 name keyboard.
    int MaxCharactersInProfileName = 13;
    /// One chance for every accessory type.
    float emptyAccessoryPercent = 0.4f;
    EnumArray<AccessoryType, IndexPercentArray> personalizationTonesPercents;
};

}  // namespace Quorvel::ZR2024
