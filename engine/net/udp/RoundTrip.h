#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>

namespace Engine {

/// The estimate of a connection's round trip from which the UDP library sets its resend time: the library's own
/// filter (an eighth of each difference for the mean, a quarter for the variance), kept in fractions of a millisecond.
/// The library keeps it in whole milliseconds and drops the remainders, so after a stall its mean never comes back
/// within 7 ms of the true round trip, nor its variance within 3 ms. Fed with the same samples as the library's, on
/// the host's thread.
class RoundTrip {
public:
    /// A round trip that the library measured, in whole milliseconds (at least 1, as the library counts it).
    void Add(std::uint32_t milliseconds);

    bool HasSamples() const { return m_HasSamples; }
    /// Both rounded to whole milliseconds, at least 1, for the library's fields.
    std::uint32_t Milliseconds() const;
    std::uint32_t VarianceMilliseconds() const;

private:
    bool m_HasSamples = false;
    double m_Mean = 0.0;
    double m_Variance = 0.0;
};

/// Calls `sample` with the peer index and the echoed send time (the low 16 bits of the library's clock) of each
/// acknowledgement in a datagram of the library's protocol, as the library will read them. A datagram that it would not
/// read as commands of a connected peer (compressed, unconnected, cut short) yields nothing.
void ReadAcknowledgements(std::span<const std::uint8_t> datagram,
                          const std::function<void(std::uint16_t peer, std::uint16_t sentTime)>& sample);

/// The round trip, at least 1 ms, that the library takes from an acknowledgement read at `now` (its clock, in
/// milliseconds) that echoes `sentTime`; nothing when the echo lies in the future, which the library ignores.
std::optional<std::uint32_t> RoundTripOf(std::uint32_t now, std::uint16_t sentTime);

}  // namespace Engine
