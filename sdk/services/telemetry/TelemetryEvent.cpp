#include "sdk/services/telemetry/TelemetryEvent.h"

namespace Kavrin::TelemetryUtils {

using namespace Kavrin::Api::Telemetry;

TelemetryEventBaseEntry ConvertEvent(const TelemetryEventBaseEntry& ev) {
    TelemetryEventBaseEntry copy;
    copy.SetEventType(ev.EventType());
    copy.SetEventUid(ev.EventUid());
    copy.SetVersion(ev.Version());
    copy.SetJsonParams(ev.JsonParams());
    return copy;
}

TelemetryPackHeader ConvertHeader(const TelemetryPackHeader& header) {
    TelemetryPackHeader copy;
    for (const auto& pair : header.Context()) {
        auto* added = copy.Context().Add();
        added->SetPropertyName(pair.PropertyName());
        added->SetPropertyValue(pair.PropertyValue());
    }
    copy.SetFormat(header.Format());
    copy.SetEndTime(header.EndTime());
    copy.SetInitTime(header.InitTime());
    copy.SetPackNumber(header.PackNumber());
    copy.SetStartTime(header.StartTime());
    copy.mutable_options()->SetCompression(header.options().Compression());
    copy.mutable_options()->SetIsLocalTime(header.options().IsLocalTime());
    copy.mutable_version()->SetMajor(header.version().Major());
    copy.mutable_version()->SetMinor(header.version().Minor());
    return copy;
}

}  // namespace Kavrin::TelemetryUtils
