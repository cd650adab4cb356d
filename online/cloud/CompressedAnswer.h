#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "online/backend/CloudScriptModels.h"
#include "online/backend/PlayFabError.h"

namespace Quorvel::PlayfabOnline {

/// What a cloud function's answer envelope holds: an error, a queued acknowledgement, or the compressed answer. The
/// typed reading of the decompressed text is left to the caller. Any thread.
struct CompressedAnswer {
    enum class Kind { Failed, Queued, Compressed };

    /// `result` may be null. A failure carries its code and message; `LogLine` is the line to write after the error
    /// handler ran.
    static CompressedAnswer Classify(const Backend::ExecuteFunctionResult* result, const std::string& requestText);

    Kind kind = Kind::Failed;
    Backend::PlayFabErrorCode Code = Backend::PlayFabErrorCode::Unknown;
    std::string Message;
    std::string LogLine;
    std::vector<std::uint8_t> Data;
};

}  // namespace Quorvel::PlayfabOnline
