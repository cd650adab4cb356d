/*
 * Declares the record as plain public members with the values they have before content is loaded
 * into them. Describe exposes those members to the loader, Instance gives the shared loaded
 * record, and the two feat methods wrap one list so that callers need not handle its scale and
 * size type. The initialisers are starting values only; what a running game sees depends on the
 * packaged asset.
 */
#pragma once

#include <string>
#include <vector>

#include "avatar/model/CustoTypes.h"
#include "engine/content/Asset.h"
#include "engine/core/math/AnimationCurve.h"
#include "engine/core/math/Vector.h"
#include "engine/graphics/textures/Sprite.h"
#include "game/config/KeyValuePairSerializable.h"
#include "game/config/MedalConditions.h"
#include "game/containers/EnumArray.h"
#include "game/containers/IndexPercentArray.h"

namespace Quorvel {

/// The 2025 edition's tuning record, packaged as "ZR2025/GameConfigZR2025" and loaded on the first read of
/// `Instance`. The app reads the preview, annotation, league, high-score and randomisation fields; the others belong
/// to the asset's format. Never written at run time. Main thread only.
class GameConfig : public Engine::DataAsset {
public:
    // The last part of the path that Instance loads. That path is a literal of its own in the
    // source file, so renaming the asset means changing both.
    static constexpr const char* GameConfigAssetName = "GameConfigZR2025";

    static void Describe(Engine::TypeBuilder<GameConfig>& type);

    /// The cached record, loaded again while there is none; logs an error and gives none when it is not packaged.
    static Engine::Ref<GameConfig> Instance();

    /// `index` must be below `CountFeatItemScoreMaxPercentArray`.
    float GetFeatItemScoreMaxPercent(int index) const;
    // The default list gives 7, so valid indexes run from 0 to 6. Content can replace the list, so
    // loops should take their bound from here and not from a fixed number.
    int CountFeatItemScoreMaxPercentArray() const { return static_cast<int>(featItemScoreMaxPercentArray.size()); }

    float PerfectTolerance = 0.25f;
    int MicrophoneFrameRate = 16000;
    float AnnotationOffset = 0.2f;
    int BurnInReductionBlockTime = 240;
    float TransitionIngameTime = 5.0f;
    float longNote = 1.0f;
    float xK = 50.0f;
    float lyricsCursorMinTime = 0.5f;
    float lyricsCursorMaxTime = 1.3f;
    float OneShotTiming = 3.0f;
    float QuorLength = 0.1f;
    int QuorValue = 10;
    float NotePerfectThreshold = 0.6f;
    float RapMaxJumpDistance = 0.5f;
    float RapBlockOffset = 2.0f;
    float RapJumpHeight = 5.0f;
    // The four defaults from OkThreshold to PerfectThreshold rise: 0.15, 0.4, 0.65, 0.9.
    // PerfectPerfectThreshold, at 0.5, does not continue that row and cannot be treated as a step
    // above PerfectThreshold.
    float OkThreshold = 0.15f;
    float GoodThreshold = 0.4f;
    float CoolThreshold = 0.65f;
    float PerfectThreshold = 0.9f;
    float PerfectPerfectThreshold = 0.5f;
    // Empty until content fills it, while the int lists for the career start with three entries,
    // so check the size before indexing.
    std::vector<float> PerfectToleranceCareer;
    std::vector<int> ComboHealthCareer{30, 30, 30};
    std::vector<int> ComboMissCareer{5, 10, 15};
    std::vector<int> ComboRegenCareer{2, 1, 1};
    float FeatObjective = 0.6f;
    std::vector<KeyValuePairSerializable<int, float>> PublicIntensityMultiValueArray;
    float CoeffClimax = 0.6f;
    int CommSuccess = 2;
    std::vector<int> QualityHealthCareer{30, 30, 30};
    std::vector<int> QualityMissCareer{5, 10, 15};
    std::vector<int> QualityRegenCareer{2, 1, 1};
    int PartyDistrictProgressStart = 70;
    int BusinessDistrictProgressStart = 70;
    int LoveDistrictProgressStart = 70;
    // The parentheses matter: they make seven zeros, where braces around 7 and 0 would make a list
    // of those two numbers.
    std::vector<int> BadgeWinsSteps = std::vector<int>(7, 0);
    std::vector<int> BadgeTopRanksSteps = std::vector<int>(9, 0);
    int SoloSectionValue = 4;
    int DuoSectionValue = 7;
    int ChorusSectionValue = 36;
    int GoodLinkValue = 1;
    int GoodLinkPortion = 3;
    float SoloSectionMargin = 1.0f;
    float DuoSectionMargin = 1.0f;
    float ChorusSectionMargin = 1.0f;
    float GoodLinkMargin = 0.6f;
    float MaxGoodLinkGap = 2.0f;
    float MaxSegmentOffset = 1.0f;
    std::vector<int> SoloSectionPublic{-2, -1, 0, 1};
    std::vector<int> DuoSectionPublic{-2, -1, 0, 1, 1, 2, 2};
    // Whole percents; a direct reader gets 15 for the first entry where GetFeatItemScoreMaxPercent
    // gives about 0.15.
    std::vector<int> featItemScoreMaxPercentArray{15, 25, 37, 49, 63, 77, 95};
    int FeatNbItems = 10;
    // Four pairs whose Key and Value are both 0, thanks to the initialisers in
    // KeyValuePairSerializable.
    std::vector<KeyValuePairSerializable<int, int>> ChorusSectionPublic =
        std::vector<KeyValuePairSerializable<int, int>>(4);
    float FeatSectionPreStartOffset = 0.2f;
    float FeatGetReadyOffset = 0.2f;
    int SilverTrophyNumRankS = 10;
    int GoldTrophyNumRankS = 20;
    int BronzeMasteriesRank = 2;
    int SilverMasteriesRank = 5;
    int GoldMasteriesRank = 7;
    float SongVolumeIngame = 0.5f;
    Engine::AnimationCurve FeatCoeffWinPoints;
    Engine::AnimationCurve FeatCoeffMissPoints;
    float SongVolumePreview = 0.4f;
    float PreviewFadeDuration = 0.3f;
    float FeatYoyoValue = 0.1f;
    float MicVolumeMax = 0.2f;
    int MicVolumeNumLevels = 3;
    int MaxSongsPlaylist = 10;
    int MaxCharactersInProfileName = 13;
    int MaxCharactersInPlaylistName = 13;
    int MaxCharactersInSongSearch = 27;
    // Five medals with rank D and no Conditions. CheckConditions returns true for such a medal
    // whatever the counts are, so one that content leaves unfilled asks for nothing.
    std::vector<MedalConditions> Medals = std::vector<MedalConditions>(5);
    std::vector<MedalConditions> MedalsFeat = std::vector<MedalConditions>(5);
    float EnergyThresholdToAssign = 0.1f;
    float TimeToAssign = 0.5f;
    // The four steps rise by 300 from 600 to 1500, which cuts scores into five ranges, the lowest
    // lying below silver.
    int silverScoreStep = 600;
    int goldScoreStep = 900;
    int platinumScoreStep = 1200;
    int diamondScoreStep = 1500;
    int starRequiedScore = 100;
    // Five references that are empty until content sets them, so test an icon before using it.
    std::vector<Engine::Ref<Engine::Sprite>> leagueRankIcons = std::vector<Engine::Ref<Engine::Sprite>>(5);
    std::vector<Engine::Vector2> MultiValues;
    std::vector<std::string> MultiTexts;
    float ComboNoteSuccess = 0.6f;
    float ComboBarDeplete = 3.5f;
    std::vector<KeyValuePairSerializable<int, std::string>> RemarkablePassageComments;
    int ComboNoteDivision = 4;
    int ComboStart = 3;
    int ComboHealth = 30;
    int ComboMiss = 10;
    int ComboDamage = 10;
    int ComboRegen = 1;
    KeyValuePairSerializable<Engine::Vector2, std::string> Combo;
    std::string NewRecord;
    float AFK = 0.0f;
    float Hum = 0.0f;
    EnumArray<AccessoryType, float> emptyAccessoryPercent;
    std::vector<int> randomizeCustomizationBlacklist;
    EnumArray<AccessoryType, float> selectChromaPercents;
    EnumArray<AccessoryType, IndexPercentArray> personalizationTonesPercents;
    float MinDurationBeforeRetrievingHighscores = 300.0f;
};

}  // namespace Quorvel
