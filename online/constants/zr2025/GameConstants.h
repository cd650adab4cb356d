#pragma once

#include <string>
#include <vector>

namespace QBGame {

/// The 2025 edition's fixed values: content-server paths (relative to an environment's base address), the internet
/// check's target, platform identifiers and a few limits. Made on first use from the settings where a value belongs to
/// the deployment, and never changed. Main thread only.
struct GameConstants {
    static const GameConstants& Get();

    std::string PING_ADRESS;
    std::string GAME_WEBSITE;
    std::string SongsAssetsUrl = "assets/";
    std::string ConfigClientUrl = "config-client/";
    std::string ConfigServerUrl = "config-server/";
    std::string ConfigCommonUrl = "config-common/";
    std::string SongsConfigUrl = "songs-lists/";
    std::string SubSongsListUrl = SongsConfigUrl + "songs_sub.json";
    std::string HappyHoursUrl = ConfigCommonUrl + "HappyHourConfig.json";
    std::string StageStateConfigUrl = ConfigCommonUrl + "StageStateConfig.json";
    std::string SeasonsUrl = ConfigCommonUrl + "SeasonsConfig.json";
    std::string SubCopyrightsListUrl = ConfigClientUrl + "Copyrights_SUB.json";
    std::string GameName_Short = "Zarova2025";
    std::string Switch_ApplicationId;
    std::string Xbox_ServiceConfigId;
    std::string SonyAuthServer_Playfab_ClientId;
    std::string SonyAuthServer_Playfab_Scope = "psn:s2s";
    std::string SonyAuthServer_KAVRIN_ClientId;
    std::string SonyAuthServer_KAVRIN_ClientSecret;
    std::string SonyAuthServer_KAVRIN_PS4_Scope = "openid";
    std::string SonyAuthServer_KAVRIN_PS5_Scope = "openid";
    std::string GameCoreTokenPlayfabUrl;
    std::string GameCoreTokenKavrinUrl;
    std::string Kavrin_TitleId;
    std::string Kavrin_SecretKey;
    std::string DownloadTestFileUrl;
    float DownloadTestFileSizeMB = 3.0468f;
    std::vector<std::string> DontDestroyScenes = {"Manager", "AvatarManager"};
    int MaxCharactersByLyrics = 256;
    int MaxCharPerNote = 16;
};

}  // namespace QBGame
