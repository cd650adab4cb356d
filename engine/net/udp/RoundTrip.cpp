/*
 * Follows ENet's round-trip measurement from the raw datagrams. ReadAcknowledgements walks a
 * datagram's commands and reports the echoed send times, RoundTripOf turns an echo into
 * milliseconds, and RoundTrip::Add smooths such samples into a mean and a variance.
 */
#include "engine/net/udp/RoundTrip.h"

#include <arpa/inet.h>
#include <enet/enet.h>
#include <enet/time.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Engine {
namespace {

// Copied bytewise because a field may lie at any alignment. The caller must have checked that two
// bytes are there.
std::uint16_t ReadShort(std::span<const std::uint8_t> bytes, std::size_t offset) {
    std::uint16_t value = 0;
    std::memcpy(&value, bytes.data() + offset, sizeof(value));
    return ntohs(value);
}

std::uint32_t Rounded(double milliseconds) {
    return std::max<std::uint32_t>(1, static_cast<std::uint32_t>(std::lround(milliseconds)));
}

/// The bytes of data that follow a command of this kind, at `offset` within its datagram.
std::size_t PayloadAfter(std::uint8_t kind, std::span<const std::uint8_t> datagram, std::size_t offset) {
    // A command's size covers only its fixed part, so the data behind it must be skipped to reach
    // the next command.
    switch (kind) {
        case ENET_PROTOCOL_COMMAND_SEND_RELIABLE:
            return ReadShort(datagram, offset + offsetof(ENetProtocolSendReliable, dataLength));
        case ENET_PROTOCOL_COMMAND_SEND_UNRELIABLE:
            return ReadShort(datagram, offset + offsetof(ENetProtocolSendUnreliable, dataLength));
        case ENET_PROTOCOL_COMMAND_SEND_UNSEQUENCED:
            return ReadShort(datagram, offset + offsetof(ENetProtocolSendUnsequenced, dataLength));
        case ENET_PROTOCOL_COMMAND_SEND_FRAGMENT:
        case ENET_PROTOCOL_COMMAND_SEND_UNRELIABLE_FRAGMENT:
            return ReadShort(datagram, offset + offsetof(ENetProtocolSendFragment, dataLength));
        default:
            return 0;
    }
}

}  // namespace

void RoundTrip::Add(std::uint32_t milliseconds) {
    const double sample = static_cast<double>(std::max<std::uint32_t>(1, milliseconds));
    if (!m_HasSamples) {
        // As the library starts.
        m_HasSamples = true;
        m_Mean = sample;
        m_Variance = (sample + 1.0) / 2.0;
        return;
    }
    // Measured against the old mean, so it must come before the mean moves. After a first sample
    // of 40 (mean 40, variance 20.5), a sample of 80 differs by 40: the variance becomes 25.375
    // and the mean 45.
    const double difference = std::abs(sample - m_Mean);
    m_Variance += (difference - m_Variance) / 4.0;
    m_Mean += (sample - m_Mean) / 8.0;
}

std::uint32_t RoundTrip::Milliseconds() const {
    return Rounded(m_Mean);
}

std::uint32_t RoundTrip::VarianceMilliseconds() const {
    return Rounded(m_Variance);
}

void ReadAcknowledgements(std::span<const std::uint8_t> datagram,
                          const std::function<void(std::uint16_t peer, std::uint16_t sentTime)>& sample) {
    if (datagram.size() < 2) {
        return;
    }
    const std::uint16_t word = ReadShort(datagram, 0);
    // The first word shares its upper bits between flags and session; the peer index is what
    // remains. Its highest value marks a sender without a connection.
    const std::uint16_t peer = word & ~(ENET_PROTOCOL_HEADER_FLAG_MASK | ENET_PROTOCOL_HEADER_SESSION_MASK);
    if ((word & ENET_PROTOCOL_HEADER_FLAG_COMPRESSED) != 0 || peer == ENET_PROTOCOL_MAXIMUM_PEER_ID) {
        return;
    }
    // The header is four bytes with a send time and two without.
    std::size_t offset = (word & ENET_PROTOCOL_HEADER_FLAG_SENT_TIME) != 0 ? sizeof(ENetProtocolHeader) : 2;
    while (offset + sizeof(ENetProtocolCommandHeader) <= datagram.size()) {
        const std::uint8_t kind = datagram[offset] & ENET_PROTOCOL_COMMAND_MASK;
        // The kind is checked before its size is looked up. A size of 0 ends the walk, since the
        // next command could not be found.
        const std::size_t size = kind < ENET_PROTOCOL_COMMAND_COUNT ? enet_protocol_command_size(datagram[offset]) : 0;
        if (size == 0 || offset + size > datagram.size()) {
            return;
        }
        if (kind == ENET_PROTOCOL_COMMAND_ACKNOWLEDGE) {
            sample(peer, ReadShort(datagram, offset + offsetof(ENetProtocolAcknowledge, receivedSentTime)));
        }
        // A data length that points past the end merely ends the loop.
        offset += size + PayloadAfter(kind, datagram, offset);
    }
}

std::optional<std::uint32_t> RoundTripOf(std::uint32_t now, std::uint16_t sentTime) {
    // As the library widens the echo: the nearest time at or before now with these low bits.
    std::uint32_t sent = sentTime | (now & 0xFFFF0000u);
    // Example: at 0x00020005 an echo of 0xFFF0 first becomes 0x0002FFF0. Its bit 15 is set and
    // that of now is not, so it was sent before the low bits wrapped: 0x0001FFF0, 21 ms ago.
    if ((sent & 0x8000u) > (now & 0x8000u)) {
        sent -= 0x10000u;
    }
    // At the same time an echo of 0x0010 becomes 0x00020010, 11 ms ahead, and yields nothing.
    if (ENET_TIME_LESS(now, sent)) {
        return std::nullopt;
    }
    return std::max<std::uint32_t>(1, ENET_TIME_DIFFERENCE(now, sent));
}

}  // namespace Engine
