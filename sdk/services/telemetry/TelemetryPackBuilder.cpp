#include "sdk/services/telemetry/TelemetryPackBuilder.h"

#include "sdk/core/helpers/DateTimeExtensions.h"
#include "sdk/core/helpers/TimeHelper.h"

namespace Kavrin {
namespace {

void AppendInt32(std::string& block, std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) {
        block += static_cast<char>((bits >> shift) & 0xFF);
    }
}

}  // namespace

TelemetryPackBuilder::TelemetryPackBuilder() {
    PrepareNextPackInfo();
}

void TelemetryPackBuilder::PrepareNextPackInfo() {
    const auto now = TimeHelper::GetBackendTime();
    m_StartTime = now.UnixMilliseconds;
    m_IsLocalTime = now.IsLocal;
}

std::pair<std::string, std::string> TelemetryPackBuilder::BuildData(const std::vector<TelemetryEventEntry>& entries) {
    std::string index;
    std::string data;
    for (const auto& entry : entries) {
        const std::string encoded = entry.Data.SerializeAsString();
        AppendInt32(index, entry.PackTimeOffset);
        AppendInt32(index, static_cast<std::int32_t>(encoded.size()));
        AppendInt32(index, static_cast<std::int32_t>(data.size()));
        data += encoded;
    }
    return {index, data};
}

TelemetryPack TelemetryPackBuilder::Build(const Kavrin::Api::Telemetry::TelemetryPackOptions& options,
                                          const std::vector<TelemetryEventEntry>& entries,
                                          const SdkSessionInfo* sessionInfo) {
    TelemetryPack pack;
    auto& header = pack.Header;
    header.SetInitTime(sessionInfo != nullptr ? DateTimeExtensions::ToUnixMilliseconds(sessionInfo->InitTime) : 0);
    header.mutable_version()->SetMajor(MajorVersion);
    header.mutable_version()->SetMinor(MinorVersion);
    header.SetPackNumber(++m_PackNumber);
    header.SetFormat(Kavrin::Api::Telemetry::TelemetryPackFormatValues::JsonBased);
    header.SetStartTime(m_StartTime);
    header.SetEndTime(m_IsLocalTime ? DateTimeExtensions::ToUnixMilliseconds(Engine::DateTime::UtcNow())
                                    : TimeHelper::GetBackendTime().UnixMilliseconds);
    *header.mutable_options() = options;
    header.mutable_options()->SetIsLocalTime(m_IsLocalTime);
    header.mutable_options()->SetCompression(Kavrin::Api::Telemetry::TelemetryPackCompressionValues::None);
    std::tie(pack.Entries, pack.Data) = BuildData(entries);
    PrepareNextPackInfo();
    return pack;
}

}  // namespace Kavrin
