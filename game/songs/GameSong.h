#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math/Vector.h"
#include "game/binding/collections/IdValue.h"
#include "game/enums/GameEnums.h"
#include "game/save/GameSongSavedModeData.h"
#include "game/songs/AnnotationNode.h"
#include "game/songs/Difficulty.h"
#include "game/songs/Genre.h"
#include "game/songs/Singable.h"
#include "game/songs/SongBeats.h"
#include "game/songs/Theme.h"
#include "game/songs/zr2024/Theme.h"

namespace Quorvel {

namespace Event {
class GameEvent;
}
class SongPreview;
struct FeatSongInfo;
struct GameSongSavedData;

namespace ZR2024 {
struct GameSongSavedData;
}

/// A song of the catalogue: what the song list says of it, its saved results in the current save, its files and
/// their downloads, its chart timings and its beats. One class serves both editions; the 2024 line reads its own
/// save, theme numbering and annotation layers, which the song's edition selects. Main thread only.
class GameSong : public Singable, public IIdValueReadOnly<std::optional<std::string>, Engine::Ref<GameSong>> {
public:
    using Difficulty = Quorvel::Difficulty;
    using Genre = Quorvel::Genre;
    using Theme = Quorvel::Theme;
    enum class Gender : std::int32_t { Women = 0, Men = 1, Both = 2 };
    enum class AssetState : std::int32_t { Ready = 0, Downloading = 1 };

    static void Describe(Engine::TypeBuilder<GameSong>& type);

    GameSong();
    ~GameSong() override;

    // Catalogue.
    /// The dictionary key: the song id.
    std::optional<std::string> Id() const override { return SongId(); }
    Engine::Ref<GameSong> Value() const override { return const_cast<GameSong*>(this); }

    std::int32_t Decade() const { return Year / 10 * 10; }
    /// 2025: the first theme, or Count for none.
    Theme GetFirstThemeOrDefault() const;
    /// 2025 theme values.
    std::vector<Theme> Themes() const;
    /// 2024 theme values.
    std::vector<ZR2024::Theme> Themes2024() const;
    /// Raw theme values in the song's own numbering, as the importer fills them.
    std::vector<std::int32_t>& ThemeValues() { return m_Themes; }
    const std::vector<std::int32_t>& ThemeValues() const { return m_Themes; }

    // Saved results.
    /// 2025: the record of this id in the current save, looked up on every call. A record that the phone made itself
    /// stays the answer while the save has none. Null for a 2024 song.
    std::shared_ptr<GameSongSavedData> GetSavedData();
    std::shared_ptr<GameSongSavedData> GetOrCreateSavedData();
    /// 2024: the first record of this id in the current 2024 save. Null for a 2025 song.
    std::shared_ptr<ZR2024::GameSongSavedData> GetSavedData2024();
    std::shared_ptr<ZR2024::GameSongSavedData> GetOrCreateSavedData2024();
    /// The mode records of the saved results in either edition; null without saved results.
    std::vector<GameSongSavedModeData>* SavedModes();

    /// 2025 only; false in 2024.
    bool IsNew();
    bool IsFavorite() const;
    bool LaunchedOnce();
    bool PlayedOnce(GameModes mode);
    bool PlayedOnceKaraokeHub();
    /// 2025: the best medal count of Classic or Feat; 0 otherwise and always in the 2024 line.
    std::int32_t GetNumMedals(GameModes mode);
    /// Whole fifths of the medals: 0 below 5, 1 at 5.
    float GetModeProgression(GameModes mode) { return static_cast<float>(GetNumMedals(mode) / 5); }
    std::int32_t GetNumMedalsByType(GameModes /*mode*/, Medal /*medal*/) { return 0; }

    // Files.
    /// The local path when the file can be read now; empty when a download has just started; absent when nothing
    /// was started. Files of online-list songs are fetched into the download folder.
    std::optional<std::string> GetFile(AssetType type, DownloadResult onDownloaded);
    Engine::Ref<Engine::Texture2D> GetTexture(DownloadResult onDownloaded, AssetType type = AssetType::Cover) override;
    /// As `GetTexture`, handing out the download; it drops its callbacks when done. The delay is not used.
    Engine::Ref<Engine::Texture2D> GetCover(DownloadResult onDownloaded,
                                            std::shared_ptr<QuorvelDownloadHandler>& download, float delay = 0.0f,
                                            AssetType type = AssetType::Cover);
    /// The preview, or null while its audio downloads; the callback then gets it once it is made.
    std::shared_ptr<SongPreview> GetPreview(std::function<void(std::shared_ptr<SongPreview>)> onPreview,
                                            std::shared_ptr<QuorvelDownloadHandler>& download);
    void DeleteFile(AssetType type) override;
    std::optional<std::string> GetAudioPreviewPath(bool webPath) const;
    std::optional<std::string> GetAudioInstruPath(bool webPath) const;
    bool InstruExist() const { return IsAssetExist(AssetType::Instru); }
    /// Every file but the optional instrumental is there.
    bool IsAssetsValid() const;
    void UpdatePreview() override {}
    AssetState StateOf(AssetType type) const;

    // Chart and beats.
    const std::string& Qvla();
    const std::string& QvlaFeat();
    /// The intervals of a layer, filtered by the start of their label when a prefix is given. Cached by layer and
    /// prefix; a missing or malformed chart is logged and gives none, and nothing is cached.
    std::vector<AnnotationNode> GetQvlaNodes(const std::string& layer, const std::optional<std::string>& prefix);
    std::vector<AnnotationNode> GetQvlaFeatNodes(const std::string& layer, const std::optional<std::string>& prefix);
    /// 2024: the intervals of that file, read afresh on every call.
    std::vector<AnnotationNode> GetLayerNodes(AssetType type, const std::string& layer,
                                              const std::optional<std::string>& prefix);
    /// The attribute as seconds, without offset; 0 when it is missing or no number.
    static float GetTime(const AnnotationNode& node, const std::string& attribute);
    /// The attribute plus the annotation offset, rounded to whole seconds, halves to even; 0 when it is missing, no
    /// number or below zero.
    float GetRoundedTime(const AnnotationNode& node, const std::string& attribute) const;
    /// Practice sections (2024: "challenge"), exact times.
    const std::vector<Engine::Vector2>& Challenges();
    /// 2024 interval lists, rounded times.
    const std::vector<Engine::Vector2>& ChorusList();
    const std::vector<Engine::Vector2>& Refrains();
    const std::vector<Engine::Vector2>& RemarkablePassages();
    void GetInterval(const std::string& layer, const std::string& prefix, std::vector<Engine::Vector2>& list);
    void GetExactInterval(const std::string& layer, const std::string& prefix, std::vector<Engine::Vector2>& list);
    /// The song length in seconds, -1 until known. While the chart downloads, the callback gets the length and the id
    /// once it has arrived (or failed).
    float GetDurationInSeconds(std::function<void(float, const std::string&)> onDuration);
    /// Forgets and deletes the chart or duet file; other kinds are ignored.
    void ClearQVLA(AssetType type);
    SongBeats* GetSongBeats() { return m_SongBeats.get(); }
    void SetSongBeats(std::unique_ptr<SongBeats> beats) { m_SongBeats = std::move(beats); }
    void InitBeats();
    bool TryRaiseBeatEvent(float time, Event::GameEvent* beatEvent);
    bool TryGetBPM(float time, float& value);

    // Feat settings of the 2024 line.
    FeatSongInfo* GetFeatSongInfo();
    void SetFeatDistributionSeed(int numberOfPlayers, int value);
    void SetCanSwapVoices(bool value);

    std::string Artist;
    std::string Title;
    std::int32_t Year = 0;
    Difficulty Difficulty_ = Difficulty::VeryEasy;
    Genre Genre_ = Genre::Pop;
    Gender Gender_ = Gender::Women;
    bool CoopFriendly = false;
    bool Timeless = false;
    bool ForceUpdateDownloadCache = false;

private:
    using NodeCache = std::map<std::pair<std::string, std::optional<std::string>>, std::vector<AnnotationNode>>;

    std::vector<AnnotationNode> QueryNodes(AssetType type, const std::string& layer,
                                           const std::optional<std::string>& prefix, NodeCache* cache);
    void ComputeDuration();
    std::shared_ptr<QuorvelDownloadHandler> StartCoverDownload(DownloadResult onDownloaded, AssetType type);
    /// The cover download of that kind that is still under way, now also calling `onDownloaded`; null when none is.
    std::shared_ptr<QuorvelDownloadHandler> JoinCoverDownload(DownloadResult& onDownloaded, AssetType type);
    /// The cover already held or packaged; none for an online song whose cover must be fetched.
    std::optional<Engine::Ref<Engine::Texture2D>> HeldTexture(AssetType type);
    /// Runs a download on the edition's behaviour host.
    void Run(const std::shared_ptr<QuorvelDownloadHandler>& download, bool clearCallbacksWhenDone) const;

    std::vector<std::int32_t> m_Themes;
    std::shared_ptr<GameSongSavedData> savedData;
    bool m_SavedDataMadeHere = false;
    std::map<AssetType, AssetState> AssetsStates;
    // Screens ask for a missing cover as often as every frame; they share the one download under way.
    std::map<AssetType, std::weak_ptr<QuorvelDownloadHandler>> m_CoverDownloads;
    std::string qvla;
    std::string qvlafeat;
    NodeCache qvlanodes;
    NodeCache qvlafeatnodes;
    std::optional<std::vector<Engine::Vector2>> challenges;
    std::optional<std::vector<Engine::Vector2>> chorusList;
    std::optional<std::vector<Engine::Vector2>> refrains;
    std::optional<std::vector<Engine::Vector2>> remarkablePassages;
    float _durationInSeconds = -1.0f;
    std::unique_ptr<SongBeats> m_SongBeats;
    std::function<void(std::shared_ptr<SongPreview>)> _onPreviewDownloaded;
};

}  // namespace Quorvel
