#pragma once

#include <string_view>

namespace Engine::Audio {

/// The outcome of a sound operation that can fail.
enum class Result { Ok, InvalidHandle, InvalidParameter, FileNotFound, BadFormat, RecordFailed, NotFound };

/// The name for log lines: "OK", "FILE_NOT_FOUND".
std::string_view ToString(Result result);

}  // namespace Engine::Audio
