/*
 * Maps each result to a fixed name; the views point to string literals, so they stay valid for the
 * whole run.
 */
#include "engine/audio/mixer/Result.h"

namespace Engine::Audio {

std::string_view ToString(Result result) {
    switch (result) {
        case Result::Ok:
            return "OK";
        case Result::InvalidHandle:
            return "INVALID_HANDLE";
        case Result::InvalidParameter:
            return "INVALID_PARAMETER";
        case Result::FileNotFound:
            return "FILE_NOT_FOUND";
        case Result::BadFormat:
            return "BAD_FORMAT";
        case Result::RecordFailed:
            return "RECORD_FAILED";
        case Result::NotFound:
            return "NOT_FOUND";
    }
    // Reached only by a value that is none of the enumerators.
    return "UNKNOWN";
}

}  // namespace Engine::Audio
