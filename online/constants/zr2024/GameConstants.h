#pragma once

#include <string>
#include <vector>

namespace ZR2024::QBGame {

/// The 2024 edition's fixed values. Its shared server files lie under "config-server/", its seasons file under
/// "config-client/" with another name. Made on first use, and never changed. Main thread only.
struct GameConstants {
    static const GameConstants& Get();

    std::string PING_ADRESS;
    std::string GAME_WEBSITE;
    std::string SongsAssetsUrl = "assets/";
    std::string ConfigClientUrl = "config-client/";
    std::string ConfigServerUrl = "config-server/";
    std::string SongsConfigUrl = "songs-lists/";
    std::string SubSongsListUrl = SongsConfigUrl + "songs_sub.json";
    std::string HappyHoursUrl = ConfigServerUrl + "HappyHourConfig.json";
    std::string StageStateConfigUrl = ConfigServerUrl + "StageStateConfig.json";
    std::string SubCopyrightsListUrl = ConfigClientUrl + "Copyrights_SUB.json";
    std::string SeasonsUrl = ConfigClientUrl + "SeasonsConfig2.json";
    std::string Switch_ApplicationId;
    std::string Xbox_ServiceConfigId;
    std::string SonyClientId;
    std::vector<std::string> DontDestroyScenes = {"Manager", "AvatarManager"};
    int MaxCharactersByLyrics = 256;
    int MaxCharPerNote = 16;
};

}  // namespace ZR2024::QBGame
