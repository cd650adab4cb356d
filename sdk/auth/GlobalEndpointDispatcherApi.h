#pragma once

#include <memory>

#include "GlobalEndpointDispatcher/GlobalEndpointDispatcherContracts.pb.h"
#include "Options.pb.h"
#include "sdk/core/channels/GenDescriptor.h"
#include "sdk/core/channels/ICaller.h"

namespace Kavrin {

/// The endpoint dispatcher, asked first: which environment serves the title, and where its authorization service is.
/// Contract version 1.0.
class GlobalEndpointDispatcherApi {
public:
    static const GenDescriptor& Descriptor();
    /// Made once and shared by the registry and every identity built from it.
    static const std::shared_ptr<const Zelmo::Api::Infrastructure::ServiceVersion>& Version();

    class GlobalEndpointDispatcherApiClient : public TypedClientBase<GlobalEndpointDispatcherApiClient> {
    public:
        using Service = GlobalEndpointDispatcherApi;

        explicit GlobalEndpointDispatcherApiClient(std::shared_ptr<ICaller> caller) : m_Caller(std::move(caller)) {}

        Task<Kavrin::Global::Api::GlobalEndpointDispatcher::GetEnvironmentInfoResponse> GetEnvironmentInfoAsync(
            const Kavrin::Global::Api::GlobalEndpointDispatcher::GetEnvironmentInfoRequest& request);

    private:
        std::shared_ptr<ICaller> m_Caller;
    };
    using Client = GlobalEndpointDispatcherApiClient;
};

}  // namespace Kavrin
