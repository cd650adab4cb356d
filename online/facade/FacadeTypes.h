#pragma once

#include <functional>
#include <memory>
#include <string>

#include "online/backend/PlayfabWrapper.h"

namespace Quorvel {

namespace MultiplayerShared {
struct SeasonSkuConfig;
struct StageStateConfig;
}  // namespace MultiplayerShared

/// The session as a login answered it; null while signed out.
using LoginResultPtr = std::shared_ptr<Backend::LoginResult>;

/// The facade's handlers are the call layer's: a result handler gets null for an answer without data.
template <class Result>
using ResultHandler = PlayfabOnline::PlayfabWrapper::ResultHandler<Result>;
using ErrorHandler = PlayfabOnline::PlayfabWrapper::ErrorHandler;

/// The code of the facade's own errors for a missing or empty answer, as the backend numbers its unknown error.
inline constexpr Backend::PlayFabErrorCode c_UnknownError = static_cast<Backend::PlayFabErrorCode>(1039);

/// An error of the facade's own, for the caller's handler.
Backend::PlayFabError MakeFacadeError(Backend::PlayFabErrorCode code, std::string message);

using PlayfabOnline::GetCDNUrlForFileResult;
using PlayfabOnline::GetGlobalTendanciesResponse;
using PlayfabOnline::GetHighScoreResponse;
using PlayfabOnline::MergePlatformFriendsResponse;
using PlayfabOnline::PostHighScoreResponse;
using PlayfabOnline::PostLeaderboardResponse;
using PlayfabOnline::PostLoginResponse;
using PlayfabOnline::QueuePlayedSongsResponse;

}  // namespace Quorvel
