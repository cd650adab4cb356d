/*
 * Keeps a local model of the best scores and decides when to fetch it, read it and post against
 * it. A retrieval passes each partial answer to `OnAnswer`, which merges it into the stored model
 * and opens the readers once both modes have their week and season songs. The readers go through
 * `Period`, which guards access to the model, and hand out pointers into it. A post is compared
 * with the held scores first; its reply either raises those scores in place or starts a new
 * retrieval. `InitQv` has to run before `Instance` can find the manager.
 */
#include "game/boards/HighScoreManager.h"

#include <stdexcept>

#include "app/globals/GameGlobals.h"
#include "app/globals/zr2024/GameGlobals.h"
#include "app/services/ServicesManager.h"
#include "app/services/UserProfile.h"
#include "engine/core/log/Log.h"
#include "engine/core/object/ProcessState.h"
#include "engine/core/reflection/Enum.h"
#include "engine/core/reflection/Json.h"
#include "engine/core/time/Time.h"
#include "game/config/GameConfig.h"
#include "online/facade/PlayfabInstance.h"

namespace Quorvel {
namespace {

const Engine::Registered<HighScoreManager> c_HighScoreManagerType("Quorvel.HighScoreManager");

constexpr const char* c_NotLoggedIn = "[HighScoreManager].TryRetrieveHighScore: Not logged in to Playfab";

// The 2024 platform user's flags that keep the high scores offline.
constexpr int c_AgeRestricted = 2;
// The flags are separate bits, so `IsOnline` can test all three with one mask.
constexpr int c_LatestPatchExists = 4;
constexpr int c_OnlineFeaturesUnavailable = 8;

struct HighScoreStatics {
    // Managers are held per edition, while the status function is shared by the process; only the
    // 2024 branch of `IsOnline` reads it.
    Engine::PerEdition<Engine::Ref<HighScoreManager>> instances;
    std::function<int()> platformUserStatus;
};

HighScoreStatics& ScoreStatics() {
    return Engine::ProcessState<HighScoreStatics>();
}

// Merges one mode by period, so parts can arrive separately: a store holding only `w` that
// receives an answer with only `s` ends up with both.
void MergeMode(std::optional<PlayfabOnline::GetHighScoreModeResponse>& stored,
               const std::optional<PlayfabOnline::GetHighScoreModeResponse>& answer) {
    if (!answer) {
        return;
    }
    if (!stored) {
        stored.emplace();
    }
    // A period block of the answer replaces the stored one whole; an absent one leaves it.
    if (answer->w) {
        stored->w = answer->w;
    }
    if (answer->s) {
        stored->s = answer->s;
    }
}

// The song maps inside the periods must be present as well. A map that is present but empty still
// counts, so a period without scores does not block completion.
bool ModeComplete(const std::optional<PlayfabOnline::GetHighScoreModeResponse>& mode) {
    return mode && mode->w && mode->s && mode->w->s && mode->s->s;
}

void RaiseEntry(PlayfabOnline::GetHighScoreTemporalResponse* period, const std::string& songId, int score,
                const std::string& player) {
    if (!period || !period->s) {
        return;
    }
    const auto found = period->s->find(songId);
    // Only a strictly higher score changes an entry, and score and player change together. With
    // 500 held for the week and 800 for the season, a new 600 raises the week's entry and leaves
    // the season's alone.
    if (found != period->s->end() && found->second.s < score) {
        found->second.s = score;
        found->second.p = player;
    }
}

}  // namespace

void HighScoreManager::Describe(Engine::TypeBuilder<HighScoreManager>& /*type*/) {}

Engine::Ref<HighScoreManager> HighScoreManager::Instance(Engine::Edition edition) {
    return ScoreStatics().instances[edition];
}

void HighScoreManager::SetPlatformUserStatus(std::function<int()> status) {
    ScoreStatics().platformUserStatus = std::move(status);
}

HighScoreManager::HighScoreManager() : m_Edition(Engine::CreationEdition()) {}

HighScoreManager::~HighScoreManager() = default;

void HighScoreManager::InitQv() {
    ScoreStatics().instances[m_Edition] = this;
}

bool HighScoreManager::LoggedIn() const {
    const PlayfabInstance* facade = PlayfabInstance::Instance(m_Edition);
    if (!facade) {
        return false;
    }
    return m_Edition == Engine::Edition::ZR2024 ? facade->PlayfabLoggedIn() : facade->PlayfabLoggedInAndPatchApplied();
}

bool HighScoreManager::IsOnline() const {
    if (!LoggedIn()) {
        return false;
    }
    if (m_Edition == Engine::Edition::ZR2024) {
        if (!::ZR2024::QBGame::GameGlobals::Get().CrossPlay) {
            return false;
        }
        const auto& status = ScoreStatics().platformUserStatus;
        // Without a status function the flags are 1, which shares no bit with the mask 2 + 4 + 8 =
        // 14, so the user passes. A status of 9 has bit 8 in common with the mask and counts as
        // offline.
        const int flags = status ? status() : 1;
        return (flags & (c_AgeRestricted | c_LatestPatchExists | c_OnlineFeaturesUnavailable)) == 0;
    }
    if (!QBGame::GameGlobals::Get().CrossPlay) {
        return false;
    }
    // A missing user counts as offline, as does any sign-in status other than the unrestricted
    // one.
    const QBGame::UserProfile* user = QBGame::ServicesManager::Instance().User();
    return user && user->SignInStatus() == QBGame::UserProfile::SIGNINSTATUS::SignedInUnrestricted;
}

void HighScoreManager::TryRetrieveHighScore() {
    if (!IsOnline()) {
        Engine::Log::Info(c_NotLoggedIn);
        return;
    }
    if (_retrieving) {
        Engine::Log::Info("[HighScoreManager].TryRetrieveHighScore: Already retrieving high score");
        return;
    }
    // Without a config the minimum is zero, so any time passed since the last answer is enough.
    const float minimum = GameConfig::Instance() ? GameConfig::Instance()->MinDurationBeforeRetrievingHighscores : 0.0f;
    // The comparison is strict: with a minimum of 60 and a last answer at 100, a call at 160 is
    // refused and one at 161 goes out. The stored time starts at 0, so the first call also waits
    // until the clock has passed the minimum.
    if (Engine::Time::Unscaled() - _lastRetrievalTime > minimum) {
        Engine::Log::Info("[HighScoreManager].TryRetrieveHighScore: Retrieving high score");
        RetrieveHighScore();
    } else {
        Engine::Log::Info("[HighScoreManager].TryRetrieveHighScore: Not enough time passed since last retrieval");
    }
}

void HighScoreManager::RetrieveHighScore(Callback callback) {
    const bool edition2024 = m_Edition == Engine::Edition::ZR2024;
    if (edition2024) {
        callback = nullptr;
    }
    if (!IsOnline()) {
        if (!edition2024) {
            Engine::Log::Info(c_NotLoggedIn);
        }
        if (callback) {
            callback(false);
        }
        return;
    }
    if (!edition2024) {
        // Set before the request goes out, so that `TryRetrieveHighScore` does not start a second
        // one meanwhile. A direct call to this method does not look at the flag.
        _retrieving = true;
    }
    const Engine::Ref<HighScoreManager> self(this);
    PlayfabInstance::Instance(m_Edition)->GetHighScore(
        [self, callback](std::shared_ptr<Model> answer) {
            // The manager can be destroyed while the request is out; the reference then tests
            // false and the answer is dropped.
            if (self) {
                self->OnAnswer(answer, callback);
            }
        },
        [self, callback](const Backend::PlayFabError& error) {
            if (self) {
                self->OnError(error.GenerateErrorReport(), callback);
            }
        });
}

void HighScoreManager::OnAnswer(const std::shared_ptr<Model>& answer, const Callback& callback) {
    const bool edition2024 = m_Edition == Engine::Edition::ZR2024;
    if (!_highScoreResponse) {
        // A null first answer leaves the model null, which is fine because the null branch below
        // returns before the merge dereferences it.
        _highScoreResponse = answer ? std::make_shared<Model>() : nullptr;
    }
    // Closes the readers until the merged model proves complete. After a null answer they stay
    // closed until the next real one, though the merged blocks are kept.
    _retrieved = false;
    if (!edition2024) {
        // The interval counts from the answer, null or not, rather than from the request.
        // `OnError` leaves this time alone, so a failed request does not delay the next try.
        _lastRetrievalTime = Engine::Time::Unscaled();
        _retrieving = false;
    }
    if (!answer) {
        Engine::Log::Error("[HighScoreManager].RetrieveHighScore: response is null");
        if (callback) {
            callback(false);
        }
        return;
    }
    MergeMode(_highScoreResponse->C, answer->C);
    MergeMode(_highScoreResponse->F, answer->F);
    // During the first retrieval the early parts end here without a word to the callback. Merged
    // blocks are kept, so in a later retrieval the first part already finds the model complete and
    // the callback can run for each part.
    if (!Complete()) {
        return;
    }
    if (PlayfabInstance* facade = PlayfabInstance::Instance(m_Edition)) {
        // The flag is added with a bitwise or, which keeps the marks already set in the facade's
        // status.
        facade->SetRetrievedInfosStatus(facade->RetrievedInfosStatus() | RetrievedInfosStatusEnum::HighScores);
    }
    _retrieved = true;
    if (callback) {
        callback(true);
    }
    Engine::Log::Info("[PlayfabInstance].GetHighScore success: " + Engine::Json::ToJson(*_highScoreResponse));
}

void HighScoreManager::OnError(const std::string& error, const Callback& callback) {
    if (m_Edition != Engine::Edition::ZR2024) {
        // Without this reset, `TryRetrieveHighScore` would go on refusing after a failure, since
        // no answer comes to clear the flag.
        _retrieving = false;
        if (callback) {
            callback(false);
        }
    }
    Engine::Log::Error("[PlayfabInstance].GetHighScore error: " + error);
}

bool HighScoreManager::Complete() const {
    return _highScoreResponse && ModeComplete(_highScoreResponse->C) && ModeComplete(_highScoreResponse->F);
}

// Dereferences the model without a check, so callers must first make sure that it exists. `Period`
// does so by testing `_retrieved`, which is set only for a complete model.
const PlayfabOnline::GetHighScoreModeResponse* HighScoreManager::ModeBlock(QBGame::GameModes mode) const {
    if (mode == QBGame::GameModes::Feat) {
        return _highScoreResponse->F ? &*_highScoreResponse->F : nullptr;
    }
    if (mode == QBGame::GameModes::Classic) {
        return _highScoreResponse->C ? &*_highScoreResponse->C : nullptr;
    }
    throw std::invalid_argument("mode");
}

const PlayfabOnline::GetHighScoreTemporalResponse* HighScoreManager::Period(QBGame::GameModes mode, bool week) const {
    // This test comes before the mode is looked at, so an unsupported mode gives null while the
    // scores are closed and throws from `ModeBlock` only once they are open.
    if (!_retrieved || !LoggedIn()) {
        return nullptr;
    }
    const PlayfabOnline::GetHighScoreModeResponse* block = ModeBlock(mode);
    if (!block) {
        return nullptr;
    }
    const auto& period = week ? block->w : block->s;
    return period ? &*period : nullptr;
}

bool HighScoreManager::TryGetWeekHighScores(QBGame::GameModes mode, const Songs*& songs) const {
    const PlayfabOnline::GetHighScoreTemporalResponse* period = Period(mode, true);
    // The pointer leads into the stored model. A later answer assigns over this map, so callers
    // should read it at once and not keep it.
    songs = period && period->s ? &*period->s : nullptr;
    return songs != nullptr;
}

bool HighScoreManager::TryGetSeasonHighScores(QBGame::GameModes mode, const Songs*& songs) const {
    const PlayfabOnline::GetHighScoreTemporalResponse* period = Period(mode, false);
    songs = period && period->s ? &*period->s : nullptr;
    return songs != nullptr;
}

bool HighScoreManager::TryGetWeekHighScoreForSong(QBGame::GameModes mode, const std::string& songId,
                                                  const Song*& song) const {
    const Songs* songs = nullptr;
    song = nullptr;
    if (TryGetWeekHighScores(mode, songs)) {
        const auto found = songs->find(songId);
        // A song without an entry gives null and false, the same result as scores that are not
        // available yet.
        song = found != songs->end() ? &found->second : nullptr;
    }
    return song != nullptr;
}

bool HighScoreManager::TryGetSeasonHighScoreForSong(QBGame::GameModes mode, const std::string& songId,
                                                    const Song*& song) const {
    const Songs* songs = nullptr;
    song = nullptr;
    if (TryGetSeasonHighScores(mode, songs)) {
        const auto found = songs->find(songId);
        song = found != songs->end() ? &found->second : nullptr;
    }
    return song != nullptr;
}

bool HighScoreManager::TryPostHighScoreForSong(QBGame::GameModes mode, const std::string& songId, int score,
                                               int maxScore) {
    const Song* week = nullptr;
    const Song* season = nullptr;
    // Other modes would make the readers throw, so they skip the comparison and go straight to the
    // post.
    const bool modeHasScores = mode == QBGame::GameModes::Classic || mode == QBGame::GameModes::Feat;
    // The post is skipped only when both held scores are at least as high. With 500 for the week
    // and 800 for the season, 600 is sent and 500 is not; a missing entry in either period also
    // lets the score through.
    if (modeHasScores && TryGetWeekHighScoreForSong(mode, songId, week) && week->s >= score &&
        TryGetSeasonHighScoreForSong(mode, songId, season) && season->s >= score) {
        return false;
    }
    PlayfabInstance* facade = PlayfabInstance::Instance(m_Edition);
    if (!facade) {
        return false;
    }
    const Engine::Ref<HighScoreManager> self(this);
    facade->PostHighScore(
        Engine::EnumName(mode), songId, score, maxScore,
        [self, mode, songId, score](std::shared_ptr<PlayfabOnline::PostHighScoreResponse> reply) {
            if (self) {
                // A null reply is passed on as no new high, which leads `OnPosted` to fetch the
                // scores again.
                self->OnPosted(mode, songId, score, reply && reply->NewHigh);
            }
        },
        [](const Backend::PlayFabError& error) {
            Engine::Log::Error("[PlayfabInstance].PostHighScore error: " + error.GenerateErrorReport());
        });
    return true;
}

void HighScoreManager::OnPosted(QBGame::GameModes mode, const std::string& songId, int score, bool newHigh) {
    std::optional<PlayfabOnline::GetHighScoreModeResponse>* block = nullptr;
    if (_highScoreResponse && mode == QBGame::GameModes::Feat) {
        block = &_highScoreResponse->F;
    } else if (_highScoreResponse && mode == QBGame::GameModes::Classic) {
        block = &_highScoreResponse->C;
    }
    // `block` is null when there is no model or the mode is neither Classic nor Feat, and `*block`
    // is empty when that mode has not arrived; these cases take the retrieval branch too.
    if (newHigh && block && *block) {
        const PlayfabInstance* facade = PlayfabInstance::Instance(m_Edition);
        const std::string player = facade ? facade->PlayfabID() : std::string();
        // Week and season are raised independently, because one score can beat the first and not
        // the second.
        RaiseEntry((*block)->w ? &*(*block)->w : nullptr, songId, score, player);
        RaiseEntry((*block)->s ? &*(*block)->s : nullptr, songId, score, player);
    } else {
        // The held model is out of date, or cannot take the new best.
        RetrieveHighScore();
    }
    Engine::Log::Info(std::string("[PlayfabInstance].PostHighScore success: ") +
                      (newHigh ? "New high score" : "Not fast enough"));
}

}  // namespace Quorvel
