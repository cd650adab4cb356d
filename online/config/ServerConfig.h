#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "online/config/Env.h"

namespace Quorvel::PlayfabOnline {

/// Downloads the configuration document of this platform and keeps the environment that serves the app's major and
/// minor version. `Env` is there exactly while the status is `Available`, and nothing undoes a success. Hold it in
/// a shared_ptr: an answer that comes after its end is dropped. Main thread only.
class ServerConfig : public std::enable_shared_from_this<ServerConfig> {
public:
    /// `addressTemplate` holds "{0}" for the platform's name. Retries only with delays. `completion` runs once, after
    /// the status is set.
    void RetrieveConfiguration(const std::string& addressTemplate, std::function<void()> completion,
                               std::optional<std::vector<float>> retryDelays = std::nullopt);
    /// Hands the chosen title to the backend client; does nothing without one.
    void SetConfiguration() const;

    ConfigurationStatus Status = ConfigurationStatus::Unavailable;
    std::optional<PlayfabOnline::Env> Env;

    /// What a download's outcome and document make of the status. Throws std::invalid_argument, before anything
    /// changed, for a version of the app or of an entry that does not parse; the download reports that as a failure.
    void OnDocument(bool succeeded, const EnvRoot* document);
};

}  // namespace Quorvel::PlayfabOnline
