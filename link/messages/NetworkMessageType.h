/*
 * Numbers the link's messages with consecutive ASCII characters, from '0' (48) to 'E' (69), so
 * that each value fits in one byte although the enum is 16 bits wide.
 */
#pragma once

#include <cstdint>

namespace QBGame {

/// The first byte of every message between phone and console; docs/link.md has the payloads.
enum class NetworkMessageType : std::uint16_t {
    MIC_ON = '0',
    MIC_OFF = '1',
    PAUSE = '2',
    RESUME = '3',
    MIC_VOLUME = '4',
    INFOS = '5',
    ASSIGN = '6',
    RECONNECT = '7',
    DISCONNECT = '8',
    CALIBRATION_NEW = '9',
    CALIBRATION_SAVED = ':',
    AUDIO_DATA = ';',
    DEVICE_ID = '<',
    LINK_SUCCESS = '=',
    LINK_ERROR = '>',
    SHOULD_OVERRIDE_DEVICE = '?',
    OVERRIDE_DEVICE = '@',
    SHOULD_UPDATE_LINKED_ACCOUNT = 'A',
    UPDATE_LINKED_ACCOUNT = 'B',
    UNASSIGN = 'C',
    PING = 'D',
    NETWORK_QUALITY = 'E',
};

// Keeps the low byte, so ASSIGN gives 54. A type above 255 would lose its high bits here.
constexpr std::uint8_t TypeByte(NetworkMessageType type) {
    return static_cast<std::uint8_t>(type);
}

struct NetworkMsg {
    explicit NetworkMsg(NetworkMessageType type) : MessageType(type) {}

    NetworkMessageType MessageType;
};

}  // namespace QBGame
