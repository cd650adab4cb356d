/*
 * Makes the 2025 tuning values readable from content and hands out the one cached record that
 * holds them. Describe ties text keys to members; Instance loads the packaged record into a
 * process-wide slot through LoadConfig, and later calls return that slot.
 * GetFeatItemScoreMaxPercent is the one computed value here, turning a stored whole percent into a
 * fraction. Callers have to test what Instance returns before they read a member, as
 * PreviewSettings::Of does.
 */
#include "game/config/GameConfig.h"

#include "engine/core/object/ProcessState.h"
#include "game/config/LoadConfig.h"

namespace Quorvel {
namespace {

// The 2024 record's class is also called GameConfig, so the registered names have to differ: that
// one carries a "ZR2024." prefix.
const Engine::Registered<GameConfig> c_GameConfigType("Quorvel.GameConfig");

// The type argument selects the slot of ProcessState. This type is local to the source file and
// cannot be named elsewhere, so the cache is reached only through Instance.
struct GameConfigStatics {
    // Starts empty, which is what makes the first Instance call load the record.
    Engine::Ref<GameConfig> instance;
};

}  // namespace

// Registers each data member under its own name, in declaration order. Content is matched by the
// quoted key and not by the C++ name, so a member can be renamed while its key stays, but a
// changed key needs the same change in the asset. A new member has to be added here too, or it
// keeps the initial value from the header.
void GameConfig::Describe(Engine::TypeBuilder<GameConfig>& type) {
    type.Field("PerfectTolerance", &GameConfig::PerfectTolerance);
    type.Field("MicrophoneFrameRate", &GameConfig::MicrophoneFrameRate);
    type.Field("AnnotationOffset", &GameConfig::AnnotationOffset);
    type.Field("BurnInReductionBlockTime", &GameConfig::BurnInReductionBlockTime);
    type.Field("TransitionIngameTime", &GameConfig::TransitionIngameTime);
    type.Field("longNote", &GameConfig::longNote);
    type.Field("xK", &GameConfig::xK);
    type.Field("lyricsCursorMinTime", &GameConfig::lyricsCursorMinTime);
    type.Field("lyricsCursorMaxTime", &GameConfig::lyricsCursorMaxTime);
    type.Field("OneShotTiming", &GameConfig::OneShotTiming);
    type.Field("QuorLength", &GameConfig::QuorLength);
    type.Field("QuorValue", &GameConfig::QuorValue);
    type.Field("NotePerfectThreshold", &GameConfig::NotePerfectThreshold);
    type.Field("RapMaxJumpDistance", &GameConfig::RapMaxJumpDistance);
    type.Field("RapBlockOffset", &GameConfig::RapBlockOffset);
    type.Field("RapJumpHeight", &GameConfig::RapJumpHeight);
    type.Field("OkThreshold", &GameConfig::OkThreshold);
    type.Field("GoodThreshold", &GameConfig::GoodThreshold);
    type.Field("CoolThreshold", &GameConfig::CoolThreshold);
    type.Field("PerfectThreshold", &GameConfig::PerfectThreshold);
    type.Field("PerfectPerfectThreshold", &GameConfig::PerfectPerfectThreshold);
    type.Field("PerfectToleranceCareer", &GameConfig::PerfectToleranceCareer);
    type.Field("ComboHealthCareer", &GameConfig::ComboHealthCareer);
    type.Field("ComboMissCareer", &GameConfig::ComboMissCareer);
    type.Field("ComboRegenCareer", &GameConfig::ComboRegenCareer);
    type.Field("FeatObjective", &GameConfig::FeatObjective);
    // Each element is read through the Describe of KeyValuePairSerializable, so content gives a
    // list of Key and Value entries, here an int with a float.
    type.Field("PublicIntensityMultiValueArray", &GameConfig::PublicIntensityMultiValueArray);
    type.Field("CoeffClimax", &GameConfig::CoeffClimax);
    type.Field("CommSuccess", &GameConfig::CommSuccess);
    type.Field("QualityHealthCareer", &GameConfig::QualityHealthCareer);
    type.Field("QualityMissCareer", &GameConfig::QualityMissCareer);
    type.Field("QualityRegenCareer", &GameConfig::QualityRegenCareer);
    type.Field("PartyDistrictProgressStart", &GameConfig::PartyDistrictProgressStart);
    type.Field("BusinessDistrictProgressStart", &GameConfig::BusinessDistrictProgressStart);
    type.Field("LoveDistrictProgressStart", &GameConfig::LoveDistrictProgressStart);
    type.Field("BadgeWinsSteps", &GameConfig::BadgeWinsSteps);
    type.Field("BadgeTopRanksSteps", &GameConfig::BadgeTopRanksSteps);
    type.Field("SoloSectionValue", &GameConfig::SoloSectionValue);
    type.Field("DuoSectionValue", &GameConfig::DuoSectionValue);
    type.Field("ChorusSectionValue", &GameConfig::ChorusSectionValue);
    type.Field("GoodLinkValue", &GameConfig::GoodLinkValue);
    type.Field("GoodLinkPortion", &GameConfig::GoodLinkPortion);
    type.Field("SoloSectionMargin", &GameConfig::SoloSectionMargin);
    type.Field("DuoSectionMargin", &GameConfig::DuoSectionMargin);
    type.Field("ChorusSectionMargin", &GameConfig::ChorusSectionMargin);
    type.Field("GoodLinkMargin", &GameConfig::GoodLinkMargin);
    type.Field("MaxGoodLinkGap", &GameConfig::MaxGoodLinkGap);
    type.Field("MaxSegmentOffset", &GameConfig::MaxSegmentOffset);
    type.Field("SoloSectionPublic", &GameConfig::SoloSectionPublic);
    type.Field("DuoSectionPublic", &GameConfig::DuoSectionPublic);
    // Holds whole percents such as 37. The scaling to 0.37 happens in GetFeatItemScoreMaxPercent,
    // so content must not write fractions.
    type.Field("featItemScoreMaxPercentArray", &GameConfig::featItemScoreMaxPercentArray);
    type.Field("FeatNbItems", &GameConfig::FeatNbItems);
    type.Field("ChorusSectionPublic", &GameConfig::ChorusSectionPublic);
    type.Field("FeatSectionPreStartOffset", &GameConfig::FeatSectionPreStartOffset);
    type.Field("FeatGetReadyOffset", &GameConfig::FeatGetReadyOffset);
    type.Field("SilverTrophyNumRankS", &GameConfig::SilverTrophyNumRankS);
    type.Field("GoldTrophyNumRankS", &GameConfig::GoldTrophyNumRankS);
    type.Field("BronzeMasteriesRank", &GameConfig::BronzeMasteriesRank);
    type.Field("SilverMasteriesRank", &GameConfig::SilverMasteriesRank);
    type.Field("GoldMasteriesRank", &GameConfig::GoldMasteriesRank);
    type.Field("SongVolumeIngame", &GameConfig::SongVolumeIngame);
    type.Field("FeatCoeffWinPoints", &GameConfig::FeatCoeffWinPoints);
    type.Field("FeatCoeffMissPoints", &GameConfig::FeatCoeffMissPoints);
    type.Field("SongVolumePreview", &GameConfig::SongVolumePreview);
    type.Field("PreviewFadeDuration", &GameConfig::PreviewFadeDuration);
    type.Field("FeatYoyoValue", &GameConfig::FeatYoyoValue);
    type.Field("MicVolumeMax", &GameConfig::MicVolumeMax);
    type.Field("MicVolumeNumLevels", &GameConfig::MicVolumeNumLevels);
    type.Field("MaxSongsPlaylist", &GameConfig::MaxSongsPlaylist);
    type.Field("MaxCharactersInProfileName", &GameConfig::MaxCharactersInProfileName);
    type.Field("MaxCharactersInPlaylistName", &GameConfig::MaxCharactersInPlaylistName);
    type.Field("MaxCharactersInSongSearch", &GameConfig::MaxCharactersInSongSearch);
    // The elements go through MedalConditions::Describe, so each entry carries noteScore and
    // Conditions. MedalsFeat has the same element type, and a change to that type's keys touches
    // both lists.
    type.Field("Medals", &GameConfig::Medals);
    type.Field("MedalsFeat", &GameConfig::MedalsFeat);
    type.Field("EnergyThresholdToAssign", &GameConfig::EnergyThresholdToAssign);
    type.Field("TimeToAssign", &GameConfig::TimeToAssign);
    type.Field("silverScoreStep", &GameConfig::silverScoreStep);
    type.Field("goldScoreStep", &GameConfig::goldScoreStep);
    type.Field("platinumScoreStep", &GameConfig::platinumScoreStep);
    type.Field("diamondScoreStep", &GameConfig::diamondScoreStep);
    type.Field("starRequiedScore", &GameConfig::starRequiedScore);
    type.Field("leagueRankIcons", &GameConfig::leagueRankIcons);
    type.Field("MultiValues", &GameConfig::MultiValues);
    type.Field("MultiTexts", &GameConfig::MultiTexts);
    type.Field("ComboNoteSuccess", &GameConfig::ComboNoteSuccess);
    type.Field("ComboBarDeplete", &GameConfig::ComboBarDeplete);
    type.Field("RemarkablePassageComments", &GameConfig::RemarkablePassageComments);
    type.Field("ComboNoteDivision", &GameConfig::ComboNoteDivision);
    type.Field("ComboStart", &GameConfig::ComboStart);
    type.Field("ComboHealth", &GameConfig::ComboHealth);
    type.Field("ComboMiss", &GameConfig::ComboMiss);
    type.Field("ComboDamage", &GameConfig::ComboDamage);
    type.Field("ComboRegen", &GameConfig::ComboRegen);
    // A single pair, unlike RemarkablePassageComments, so content writes one Key and Value here
    // and not a list.
    type.Field("Combo", &GameConfig::Combo);
    type.Field("NewRecord", &GameConfig::NewRecord);
    type.Field("AFK", &GameConfig::AFK);
    type.Field("Hum", &GameConfig::Hum);
    // One value per AccessoryType, while the 2024 record has a single float under this same key,
    // so the entry cannot be copied from one asset to the other.
    type.Field("emptyAccessoryPercent", &GameConfig::emptyAccessoryPercent);
    type.Field("randomizeCustomizationBlacklist", &GameConfig::randomizeCustomizationBlacklist);
    type.Field("selectChromaPercents", &GameConfig::selectChromaPercents);
    type.Field("personalizationTonesPercents", &GameConfig::personalizationTonesPercents);
    type.Field("MinDurationBeforeRetrievingHighscores", &GameConfig::MinDurationBeforeRetrievingHighscores);
}

// Passes the slot itself by reference, so LoadConfig fills the cache in place. On the first call
// the slot is empty and the record is loaded and stored; on the second the slot is set and comes
// back with no load. After a failed load it is still empty, so the next call tries again. Callers
// share one record, so a write through the result would be seen by the others.
Engine::Ref<GameConfig> GameConfig::Instance() {
    return LoadConfig(Engine::ProcessState<GameConfigStatics>().instance, "ZR2025/GameConfigZR2025");
}

// Gives a fraction, not a percent: with the default list, index 2 reads 37 and returns about 0.37,
// and index 6 reads 95 and returns about 0.95.
float GameConfig::GetFeatItemScoreMaxPercent(int index) const {
    // A negative index becomes a huge std::size_t in the cast, so at() throws std::out_of_range
    // for it just as for an index past the end, such as 7 with the default list.
    return static_cast<float>(featItemScoreMaxPercentArray.at(static_cast<std::size_t>(index))) * 0.01f;
}

}  // namespace Quorvel
