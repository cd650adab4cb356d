#include "sdk/services/telemetry/TelemetryApi.h"

namespace Kavrin {

using namespace Kavrin::Api::Telemetry;
using Client = TelemetryApi::TelemetryApiClient;

const GenDescriptor& TelemetryApi::Descriptor() {
    static const GenDescriptor s_Descriptor("TelemetryApi", "Kavrin.Api.Telemetry.TelemetryApi");
    return s_Descriptor;
}

const std::shared_ptr<const Zelmo::Api::Infrastructure::ServiceVersion>& TelemetryApi::Version() {
    static const std::shared_ptr<const Zelmo::Api::Infrastructure::ServiceVersion> s_Version = [] {
        auto version = std::make_shared<Zelmo::Api::Infrastructure::ServiceVersion>();
        version->SetMajor(1);
        version->SetMinor(3);
        return version;
    }();
    return s_Version;
}

Task<GetTelemetryConfigResponse> Client::GetTelemetryConfigAsync(const GetTelemetryConfigRequest& request) {
    return Execute<GetTelemetryConfigResponse>(*m_Caller, Descriptor(), "GetTelemetryConfig", request);
}

Task<GetServerTelemetryConfigResponse> Client::GetServerTelemetryConfigAsync(
    const GetServerTelemetryConfigRequest& request) {
    return Execute<GetServerTelemetryConfigResponse>(*m_Caller, Descriptor(), "GetServerTelemetryConfig", request);
}

Task<SendTelemetryPackResponse> Client::SendTelemetryPackAsync(const SendTelemetryPackRequest& request) {
    return Execute<SendTelemetryPackResponse>(*m_Caller, Descriptor(), "SendTelemetryPack", request);
}

Task<SendServerTelemetryPackResponse> Client::SendServerTelemetryPackAsync(
    const SendServerTelemetryPackRequest& request) {
    return Execute<SendServerTelemetryPackResponse>(*m_Caller, Descriptor(), "SendServerTelemetryPack", request);
}

}  // namespace Kavrin
