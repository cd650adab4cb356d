#pragma once

#include <map>
#include <string>
#include <vector>

namespace Quorvel::Backend {

/// The backend's error numbers. The few that the client makes itself are named; any other number that the backend
/// sends is kept as it came.
enum class PlayFabErrorCode : int {
    Success = 0,
    Unknown = 1,
    ConnectionError = 2,  ///< no whole answer: no network, a bad certificate, a cut body
    JsonParseError = 3,   ///< an answer that is not the backend's JSON
    InvalidParams = 1000,
    AccountNotFound = 1001,
    InvalidTitleId = 1004,
    NotAuthenticated = 1074,
    NotAuthorizedByTitle = 1191,
    InvalidSessionTicket = 1100,
    DataIntegrityError = 1403,
};

/// A failed backend call as the client reports it. The text members are what a log line may show: they never hold a
/// credential.
struct PlayFabError {
    /// The endpoint and the message, then a line for each detail.
    std::string GenerateErrorReport() const;

    int HttpCode = 0;        ///< the HTTP status, 0 when none came
    std::string HttpStatus;  ///< "BadRequest"
    PlayFabErrorCode Error = PlayFabErrorCode::Unknown;
    std::string ErrorMessage;
    std::string ApiEndpoint;
    std::map<std::string, std::vector<std::string>> ErrorDetails;
    std::string CustomData;
};

}  // namespace Quorvel::Backend
