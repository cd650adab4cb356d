#pragma once

#include <filesystem>

namespace StandIns {

/// Makes a self-signed certificate for 127.0.0.1 and localhost with its key, unless both files exist. Only the
/// owner can read the key.
void EnsureCertificate(const std::filesystem::path& certificateFile, const std::filesystem::path& keyFile);

}  // namespace StandIns
