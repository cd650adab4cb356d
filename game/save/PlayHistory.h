#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log/Log.h"
#include "engine/core/reflection/Enum.h"
#include "game/save/SavedSongModes.h"

namespace Quorvel {

/// One play listed for long-term saving.
struct SongPlayedLongTermData {
    std::string id;
    std::string mode;                  // "Career", "Classic", "Feat" or "Fest"
    Engine::DateTime playedTimestamp;  // UTC
};

/// A play selected from the history: its time and its song.
struct TemporaryPlay {
    JsonDateTime time;
    std::string songId;
};

enum class PopulatePlayedSongsMode : std::int32_t { SavedOnline = 0, Purge = 1 };

/// The operations over a whole song history, shared by the 2025 buckets and the single 2024 list. `Song` has
/// `id` and `Modes()`. Every walk goes bucket by bucket, song by song, mode by mode and play by play, in order.
template <class Song>
class PlayHistory {
public:
    using Bucket = std::vector<std::shared_ptr<Song>>;
    using Buckets = std::vector<Bucket*>;

    /// Archived plays above this count make the oldest go.
    static constexpr std::size_t c_ClearSongsHistoryCount = 200;

    static bool ShouldSaveOnline(const Buckets& buckets) {
        for (const Bucket* bucket : buckets) {
            for (const std::shared_ptr<Song>& song : *bucket) {
                if (song && SavedSongModes::ShouldSaveOnline(song->Modes())) {
                    return true;
                }
            }
        }
        return false;
    }

    static std::vector<SongPlayedLongTermData> GenerateLongTermSaveData(const Buckets& buckets) {
        std::vector<SongPlayedLongTermData> plays;
        Walk(buckets, [&plays](Song& song, GameSongSavedModeData& mode, std::size_t index, std::size_t) {
            if (!mode.datesSaved[index]) {
                plays.push_back({song.id, Engine::EnumName(mode.mode), mode.datesPlayed[index].ToDateTime()});
            }
        });
        return plays;
    }

    static void FlagAsLongTermSaved(const Buckets& buckets, const std::vector<SongPlayedLongTermData>& plays) {
        for (const SongPlayedLongTermData& play : plays) {
            for (const Bucket* bucket : buckets) {
                if (const std::shared_ptr<Song> song = FindIn(*bucket, play.id)) {
                    SavedSongModes::FlagAsLongTermSaved(song->Modes(), play.playedTimestamp);
                }
            }
        }
    }

    static void Populate(const Buckets& buckets, PopulatePlayedSongsMode mode, std::vector<TemporaryPlay>& plays) {
        plays.clear();
        Walk(buckets, [&](Song& song, GameSongSavedModeData& data, std::size_t index, std::size_t counter) {
            const bool wanted =
                mode == PopulatePlayedSongsMode::SavedOnline ? bool(data.datesSaved[index]) : counter % 2 == 1;
            if (wanted) {
                plays.push_back({data.datesPlayed[index], song.id});
            }
        });
    }

    /// Removes every second play of the whole history, archived or not.
    static void PurgePlayedSongs(const Buckets& buckets, std::vector<TemporaryPlay>& plays) {
        Populate(buckets, PopulatePlayedSongsMode::Purge, plays);
        Engine::Log::Info("PurgePlayedSongs, " + std::to_string(plays.size()) + " to purge");
        for (const TemporaryPlay& play : plays) {
            RemoveFirst(buckets, play);
        }
    }

    /// Above 200 archived plays, removes the 201 oldest archived ones.
    static void ClearOldPlays(const Buckets& buckets, std::vector<TemporaryPlay>& plays) {
        Populate(buckets, PopulatePlayedSongsMode::SavedOnline, plays);
        if (plays.size() <= c_ClearSongsHistoryCount) {
            return;
        }
        std::stable_sort(plays.begin(), plays.end(),
                         [](const TemporaryPlay& a, const TemporaryPlay& b) { return SortSongsOnDate(a, b) < 0; });
        for (std::size_t index = 0; index <= c_ClearSongsHistoryCount; ++index) {
            RemoveFirst(buckets, plays[index]);
        }
    }

    /// Negative when the first play is the older.
    static int SortSongsOnDate(const TemporaryPlay& first, const TemporaryPlay& second) {
        return first.time.value < second.time.value ? -1 : (first.time.value > second.time.value ? 1 : 0);
    }

private:
    template <class Visit>
    static void Walk(const Buckets& buckets, Visit visit) {
        std::size_t counter = 0;
        for (const Bucket* bucket : buckets) {
            for (const std::shared_ptr<Song>& song : *bucket) {
                if (!song) {
                    continue;
                }
                for (GameSongSavedModeData& mode : song->Modes()) {
                    const std::size_t plays = std::min(mode.datesSaved.size(), mode.datesPlayed.size());
                    for (std::size_t index = 0; index < plays; ++index) {
                        visit(*song, mode, index, counter++);
                    }
                }
            }
        }
    }

    static std::shared_ptr<Song> FindIn(const Bucket& bucket, const std::string& id) {
        const auto found =
            std::find_if(bucket.begin(), bucket.end(), [&id](const auto& song) { return song && song->id == id; });
        return found == bucket.end() ? nullptr : *found;
    }

    static void RemoveFirst(const Buckets& buckets, const TemporaryPlay& play) {
        for (const Bucket* bucket : buckets) {
            if (const std::shared_ptr<Song> song = FindIn(*bucket, play.songId)) {
                SavedSongModes::RemovePlay(song->Modes(), play.time);
                return;
            }
        }
    }
};

}  // namespace Quorvel
