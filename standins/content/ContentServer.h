#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "standins/frame/World.h"

namespace StandIns {

/// The content server of both editions: private files, which need an address signed by the backend's
/// "GetSignedURL", and public ones that anyone may fetch. It publishes the online song list, each invented song's
/// cover, preview, annotation files and beats, and the season, happy-hour, stage and planning files, whose dates it
/// works out from the current time. The songs' media are made at build time; the song list lives in "content.json".
class ContentServer : public Service {
public:
    explicit ContentServer(World& world);

private:
    struct File {
        std::string Body;
        std::string ContentType;
    };

    WebReply Serve(const WebCall& call, bool isPrivate);
    /// None when the server has no such file.
    std::optional<File> Find(const std::string& edition, const std::string& path) const;
    std::optional<File> SongFile(const std::string& edition, const std::string& folder, const std::string& name) const;
    const nlohmann::json* SongById(const std::string& edition, const std::string& id) const;

    nlohmann::json SongList(const std::string& edition) const;
    nlohmann::json Seasons(const std::string& edition) const;
    nlohmann::json HappyHours(const std::string& edition) const;
    nlohmann::json StageState() const;
    nlohmann::json Planning() const;
    std::string Annotations(const nlohmann::json& song, bool feat) const;
    nlohmann::json Beats(const nlohmann::json& song) const;

    void AddCommands();
    nlohmann::json& Edition(const std::string& edition);

    World& m_World;
    nlohmann::json m_State;
    std::filesystem::path m_Media;
};

}  // namespace StandIns
