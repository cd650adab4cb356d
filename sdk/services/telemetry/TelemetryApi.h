#pragma once

#include <memory>

#include "Options.pb.h"
#include "TelemetryService/TelemetryContracts.pb.h"
#include "sdk/core/channels/GenDescriptor.h"
#include "sdk/core/channels/ICaller.h"

namespace Kavrin {

/// The telemetry service: packs of events for a signed-in user or a server, and its settings for them. Version 1.3.
class TelemetryApi {
public:
    static const GenDescriptor& Descriptor();
    static const std::shared_ptr<const Zelmo::Api::Infrastructure::ServiceVersion>& Version();

    class TelemetryApiClient : public TypedClientBase<TelemetryApiClient> {
    public:
        using Service = TelemetryApi;

        explicit TelemetryApiClient(std::shared_ptr<ICaller> caller) : m_Caller(std::move(caller)) {}

        Task<Kavrin::Api::Telemetry::GetTelemetryConfigResponse> GetTelemetryConfigAsync(
            const Kavrin::Api::Telemetry::GetTelemetryConfigRequest& request);
        Task<Kavrin::Api::Telemetry::GetServerTelemetryConfigResponse> GetServerTelemetryConfigAsync(
            const Kavrin::Api::Telemetry::GetServerTelemetryConfigRequest& request);
        Task<Kavrin::Api::Telemetry::SendTelemetryPackResponse> SendTelemetryPackAsync(
            const Kavrin::Api::Telemetry::SendTelemetryPackRequest& request);
        Task<Kavrin::Api::Telemetry::SendServerTelemetryPackResponse> SendServerTelemetryPackAsync(
            const Kavrin::Api::Telemetry::SendServerTelemetryPackRequest& request);

    private:
        std::shared_ptr<ICaller> m_Caller;
    };
    using Client = TelemetryApiClient;
};

}  // namespace Kavrin
