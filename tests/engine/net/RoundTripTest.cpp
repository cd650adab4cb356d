/*
 * Checks the round-trip estimate and the two functions that feed it, without any socket. Samples
 * go straight into the estimate, a table of clock values goes through RoundTripOf, and datagrams
 * built byte by byte go through ReadAcknowledgements, which hands back a peer and a send time for
 * each acknowledgement it finds.
 */
#include <arpa/inet.h>
#include <enet/enet.h>
#include <gmock/gmock.h>

#include <cstring>
#include <vector>

#include "engine/net/udp/RoundTrip.h"

namespace Engine {
namespace {

TEST(RoundTrip, ComesBackToTheTrueRoundTripAfterAStall) {
    RoundTrip estimate;
    for (const std::uint32_t sample : {1u, 1u, 45u, 60u, 30u, 12u}) {
        estimate.Add(sample);
    }
    // The slow samples must first have lifted the resend time above 30 ms, or the return to 1
    // below would prove nothing.
    EXPECT_GT(estimate.Milliseconds() + 4 * estimate.VarianceMilliseconds(), 30u);
    for (int count = 0; count < 60; ++count) {
        estimate.Add(1);
    }
    // The library's own arithmetic leaves 8 and 4 here, a resend time of 24 ms.
    EXPECT_EQ(estimate.Milliseconds(), 1u);
    EXPECT_EQ(estimate.VarianceMilliseconds(), 1u);

    // The estimate has to reach a higher value exactly too, so rounding may not hold it short of
    // 10 on the way up.
    for (int count = 0; count < 100; ++count) {
        estimate.Add(10);
    }
    EXPECT_EQ(estimate.Milliseconds(), 10u);
}

TEST(RoundTrip, TakesTheEchoedSendTimeAsTheLibraryWidensIt) {
    struct Case {
        std::uint32_t now;
        std::uint16_t sent;
        std::optional<std::uint32_t> roundTrip;
    };
    // A difference of 0 counts as 1 ms. Across the wrap, 0x10005 - 0xFFFE is 7, although the low
    // 16 bits of now, 5, are smaller than the time sent. A send time ahead of now gives no round
    // trip.
    const std::vector<Case> cases = {
        {1000, 990, 10},
        {1000, 1000, 1},
        {0x10005, 0xFFFE, 7},  // across a wrap of the 16 bits
        {1000, 1010, std::nullopt},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(RoundTripOf(each.now, each.sent), each.roundTrip) << each.now << " " << each.sent;
    }
}

/// A datagram of the library's protocol to peer 3.
class Datagram {
public:
    // Flags that are passed replace the default, so a datagram with only the compressed flag
    // carries no send time and its header is 2 bytes instead of 4.
    explicit Datagram(std::uint16_t flags = ENET_PROTOCOL_HEADER_FLAG_SENT_TIME) {
        Short(3 | flags);
        if ((flags & ENET_PROTOCOL_HEADER_FLAG_SENT_TIME) != 0) {
            Short(500);
        }
    }
    Datagram& Acknowledge(std::uint16_t sentTime) {
        Command(ENET_PROTOCOL_COMMAND_ACKNOWLEDGE);
        Short(7);
        Short(sentTime);
        return *this;
    }
    Datagram& SendReliable(std::size_t length) {
        Command(static_cast<std::uint8_t>(ENET_PROTOCOL_COMMAND_SEND_RELIABLE) |
                ENET_PROTOCOL_COMMAND_FLAG_ACKNOWLEDGE);
        Short(static_cast<std::uint16_t>(length));
        // The data is filled with the acknowledgement's command byte, so a reader that fails to
        // skip it would report acknowledgements that were never sent.
        m_Bytes.insert(m_Bytes.end(), length, ENET_PROTOCOL_COMMAND_ACKNOWLEDGE);
        return *this;
    }
    std::vector<std::uint8_t> Bytes(std::size_t cut = 0) const {
        return {m_Bytes.begin(), m_Bytes.end() - static_cast<std::ptrdiff_t>(cut)};
    }

private:
    void Command(std::uint8_t kind) {
        m_Bytes.push_back(kind);
        m_Bytes.push_back(1);
        Short(42);
    }
    // High byte first, the network's order: 500 becomes 0x01, 0xF4.
    void Short(std::uint16_t value) {
        m_Bytes.push_back(static_cast<std::uint8_t>(value >> 8));
        m_Bytes.push_back(static_cast<std::uint8_t>(value));
    }
    std::vector<std::uint8_t> m_Bytes;
};

TEST(RoundTrip, ReadsEveryAcknowledgementOfADatagramAndSkipsTheData) {
    struct Case {
        const char* name;
        std::vector<std::uint8_t> datagram;
        std::vector<std::uint16_t> sentTimes;
    };
    const Datagram both = Datagram().Acknowledge(100).SendReliable(9).Acknowledge(101);
    // Cutting one byte leaves the second acknowledgement without the end of its send time, so only
    // 100 is reported. Behind the compressed flag nothing may be read as commands.
    const std::vector<Case> cases = {
        {"two, data between", both.Bytes(), {100, 101}},
        {"no send time", Datagram(0).Acknowledge(5).Bytes(), {5}},
        {"the last cut short", both.Bytes(1), {100}},
        {"compressed", Datagram(ENET_PROTOCOL_HEADER_FLAG_COMPRESSED).Acknowledge(5).Bytes(), {}},
    };
    for (const Case& each : cases) {
        std::vector<std::uint16_t> seen;
        ReadAcknowledgements(each.datagram, [&](std::uint16_t peer, std::uint16_t sentTime) {
            EXPECT_EQ(peer, 3) << each.name;
            seen.push_back(sentTime);
        });
        EXPECT_EQ(seen, each.sentTimes) << each.name;
    }
}

}  // namespace
}  // namespace Engine
