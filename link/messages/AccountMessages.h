#pragma once

#include <string>

#include "engine/net/data/DataReader.h"
#include "engine/net/data/DataWriter.h"

namespace QBGame {

enum class EMobileDeviceType { Android, IOS, Count };

/// The phone, as the console needs to know it to link it to the player's account.
struct MobileData {
    static MobileData Clone(EMobileDeviceType deviceType, std::string deviceID, std::string device, std::string os);

    void Serialize(Engine::DataWriter& writer) const;
    void Deserialize(Engine::DataReader& reader);

    EMobileDeviceType DeviceType = EMobileDeviceType::Android;
    std::string DeviceID;
    std::string Device;
    std::string OS;
};

/// Why the backend refused to link the phone.
struct PlayfabErrorMessage {
    static PlayfabErrorMessage Clone(int errorCode, std::string errorMsg);

    void Serialize(Engine::DataWriter& writer) const;
    void Deserialize(Engine::DataReader& reader);

    int ErrorCode = 0;  ///< Only its low byte travels.
    std::string ErrorMsg;
};

struct StringData {
    static StringData Clone(std::string str);

    void Serialize(Engine::DataWriter& writer) const;
    void Deserialize(Engine::DataReader& reader);

    std::string String;
};

}  // namespace QBGame
