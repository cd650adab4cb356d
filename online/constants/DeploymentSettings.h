#pragma once

#include <string>

/// The product's deployment values that both editions share: addresses, platform identifiers and secrets. Each is a
/// setting, so that none is built into the program; the defaults point at loopback or are invented.
namespace QBGame::DeploymentSettings {

/// The address that the internet check pings.
std::string PingAddress();
std::string XboxServiceConfigId();
std::string SonyPlayfabClientId();
std::string SonyKavrinClientId();
/// Empty unless the deployment sets it.
std::string SonyKavrinClientSecret();
std::string GameCoreTokenPlayfabUrl();
std::string GameCoreTokenKavrinUrl();
std::string KavrinTitleId();
/// Empty unless the deployment sets it.
std::string KavrinSecretKey();

}  // namespace QBGame::DeploymentSettings
