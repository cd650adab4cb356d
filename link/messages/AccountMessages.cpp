/*
 * Writes and reads the account messages as bare fields in a fixed order, without names or tags, so
 * a Serialize and its Deserialize must change together.
 */
#include "link/messages/AccountMessages.h"

namespace QBGame {

// Builds a message from its arguments and reads no existing object; the strings are taken by value
// and moved in.
MobileData MobileData::Clone(EMobileDeviceType deviceType, std::string deviceID, std::string device, std::string os) {
    return {deviceType, std::move(deviceID), std::move(device), std::move(os)};
}

void MobileData::Serialize(Engine::DataWriter& writer) const {
    // The enum travels as one byte, which Deserialize reads back first.
    writer.WriteByte(static_cast<std::uint8_t>(DeviceType));
    writer.WriteText(DeviceID);
    writer.WriteText(Device);
    writer.WriteText(OS);
}

void MobileData::Deserialize(Engine::DataReader& reader) {
    DeviceType = static_cast<EMobileDeviceType>(reader.ReadByte());
    DeviceID = reader.ReadText();
    Device = reader.ReadText();
    OS = reader.ReadText();
}

PlayfabErrorMessage PlayfabErrorMessage::Clone(int errorCode, std::string errorMsg) {
    return {errorCode, std::move(errorMsg)};
}

void PlayfabErrorMessage::Serialize(Engine::DataWriter& writer) const {
    // A code from 0 to 255 arrives unchanged, while 1000 arrives as 232, its remainder modulo 256.
    writer.WriteByte(static_cast<std::uint8_t>(ErrorCode));
    writer.WriteText(ErrorMsg);
}

void PlayfabErrorMessage::Deserialize(Engine::DataReader& reader) {
    ErrorCode = reader.ReadByte();
    ErrorMsg = reader.ReadText();
}

StringData StringData::Clone(std::string str) {
    return {std::move(str)};
}

void StringData::Serialize(Engine::DataWriter& writer) const {
    writer.WriteText(String);
}

void StringData::Deserialize(Engine::DataReader& reader) {
    String = reader.ReadText();
}

}  // namespace QBGame
