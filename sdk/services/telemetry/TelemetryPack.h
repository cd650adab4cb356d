#pragma once

#include <string>

#include "TelemetryService/TelemetryContracts.pb.h"

namespace Kavrin {

/// One buffered event: its offset in the pack being collected and the event. Its size, for the buffer's bound, is the
/// event's encoded size.
struct TelemetryEventEntry {
    TelemetryEventEntry(int packTimeOffset, Kavrin::Api::Telemetry::TelemetryEventBaseEntry data)
        : PackTimeOffset(packTimeOffset), Data(std::move(data)), Size(static_cast<int>(Data.ByteSizeLong())) {}

    int GetSize() const { return Size; }

    int PackTimeOffset;  ///< milliseconds since the pack began collecting
    Kavrin::Api::Telemetry::TelemetryEventBaseEntry Data;
    int Size;
};

/// A finished pack: its header, the entries block (12 bytes an event: offset in time, length and offset in the data
/// block, little-endian) and the data block (the events' encodings one after the other).
struct TelemetryPack {
    Kavrin::Api::Telemetry::TelemetryPackHeader Header;
    std::string Entries;
    std::string Data;
};

}  // namespace Kavrin
