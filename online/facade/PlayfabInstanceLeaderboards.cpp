// The facade's leaderboards, statistic posts, high scores and global tendencies.

#include <array>

#include "online/facade/PlayfabInstance.h"

namespace Quorvel {
namespace {

using Wrapper = PlayfabOnline::PlayfabWrapper;

// Classic and Feat, each for the season and for the week, in the order they are asked.
constexpr std::array<const char*, 4> c_HighScoreModes{"Cs", "Cw", "Fs", "Fw"};

}  // namespace

// Every plain request in this group takes the same path: the result handler is moved straight into
// the wrapper, while the error handler goes through Routed first. Position, count and version are
// passed on as given, so an unset version reaches the wrapper as an empty optional.
void PlayfabInstance::GetLeaderboard(const std::string& statisticName, int startPosition, int maxResultsCount,
                                     std::optional<int> version, ResultHandler<Backend::GetLeaderboardResult> onResult,
                                     ErrorHandler onError) {
    Log("GetLeaderboard...");
    Wrapper::GetLeaderboard(statisticName, startPosition, maxResultsCount, version, std::move(onResult),
                            Routed(std::move(onError)));
}

// Takes no version, unlike GetLeaderboard, so which one counts as the previous is settled beyond
// this method and callers need no version number of their own.
void PlayfabInstance::GetPreviousLeaderboard(const std::string& statisticName, int startPosition, int maxResultsCount,
                                             ResultHandler<Backend::GetLeaderboardResult> onResult,
                                             ErrorHandler onError) {
    Log("GetPreviousLeaderboard...");
    Wrapper::GetPreviousLeaderboard(statisticName, startPosition, maxResultsCount, std::move(onResult),
                                    Routed(std::move(onError)));
}

// Neither a start position nor a player id is taken here: the caller chooses only the size of the
// window and, if wanted, the version.
void PlayfabInstance::GetLeaderboardAroundPlayer(const std::string& statisticName, int maxResultsCount,
                                                 std::optional<int> version,
                                                 ResultHandler<Backend::GetLeaderboardAroundPlayerResult> onResult,
                                                 ErrorHandler onError) {
    Log("GetLeaderboardAroundPlayer...");
    Wrapper::GetLeaderboardAroundPlayer(statisticName, maxResultsCount, version, std::move(onResult),
                                        Routed(std::move(onError)));
}

void PlayfabInstance::GetPreviousLeaderboardAroundPlayer(
    const std::string& statisticName, int maxResultsCount,
    ResultHandler<Backend::GetLeaderboardAroundPlayerResult> onResult, ErrorHandler onError) {
    Log("GetPreviousLeaderboardAroundPlayer...");
    Wrapper::GetPreviousLeaderboardAroundPlayer(statisticName, maxResultsCount, std::move(onResult),
                                                Routed(std::move(onError)));
}

void PlayfabInstance::PostScore(const std::string& statisticName, int value,
                                ResultHandler<PostLeaderboardResponse> onResult, ErrorHandler onError) {
    Log("PostScore...");
    Wrapper::PostScore(statisticName, value, std::move(onResult), Routed(std::move(onError)));
}

// The whole list goes out in one wrapper call, so the caller's pair of handlers serves the batch
// and not each statistic.
void PlayfabInstance::PostScores(const std::vector<Backend::StatisticUpdate>& statistics,
                                 ResultHandler<PostLeaderboardResponse> onResult, ErrorHandler onError) {
    Log("PostScores...");
    Wrapper::PostScores(statistics, std::move(onResult), Routed(std::move(onError)));
}

// No combined answer is built. A caller must expect its result handler up to four times, once for
// each mode's request, and must not take the first answer as the end.
void PlayfabInstance::GetHighScore(ResultHandler<GetHighScoreResponse> onResult, ErrorHandler onError) {
    Log("GetHighScore...");
    // Four requests in flight at once, sharing the result handler; each failure is routed and handed on by itself.
    for (const char* mode : c_HighScoreModes) {
        // Both handlers are copied here and not moved as elsewhere, because the next turn of the
        // loop needs them again.
        Wrapper::GetHighScore({mode}, onResult, Routed(onError));
    }
}

// The two integers stand side by side with the same type, so a caller that swaps score and
// maxScore still compiles.
void PlayfabInstance::PostHighScore(const std::string& gameMode, const std::string& song, int score, int maxScore,
                                    ResultHandler<PostHighScoreResponse> onResult, ErrorHandler onError) {
    Log("PostHighScore...");
    Wrapper::PostHighScore(gameMode, song, score, maxScore, std::move(onResult), Routed(std::move(onError)));
}

// The flags become codes in TendencyCodes: ClassicVip | ClassicFree is 1 | 8 = 9 and gives "CF",
// "CV". Nothing gives an empty list, and the request is still sent.
void PlayfabInstance::GetGlobalTendancies(GetGlobalTendanciesParameter categories,
                                          ResultHandler<GetGlobalTendanciesResponse> onResult, ErrorHandler onError) {
    Log("GetGlobalTendancies...");
    // Captures copies of the handlers. The copy of onError must be made before the last statement
    // moves the original into Routed.
    auto onAnswer = [onResult, onError](std::shared_ptr<GetGlobalTendanciesResponse> answer) {
        // A missing answer is the facade's own error: it does not pass the route.
        if (!answer) {
            if (onError) {
                onError(MakeFacadeError(c_UnknownError, "GetGlobalTendancies result is null"));
            }
            return;
        }
        if (onResult) {
            onResult(std::move(answer));
        }
    };
    Wrapper::GetGlobalTendancies(TendencyCodes(categories), onAnswer, Routed(std::move(onError)));
}

}  // namespace Quorvel
