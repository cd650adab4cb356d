#include "sdk/auth/GlobalEndpointDispatcherApi.h"

namespace Kavrin {

using namespace Kavrin::Global::Api::GlobalEndpointDispatcher;

const GenDescriptor& GlobalEndpointDispatcherApi::Descriptor() {
    static const GenDescriptor s_Descriptor("GlobalEndpointDispatcherApi",
                                            "Kavrin.Global.Api.GlobalEndpointDispatcher.GlobalEndpointDispatcherApi");
    return s_Descriptor;
}

const std::shared_ptr<const Zelmo::Api::Infrastructure::ServiceVersion>& GlobalEndpointDispatcherApi::Version() {
    static const std::shared_ptr<const Zelmo::Api::Infrastructure::ServiceVersion> s_Version = [] {
        auto version = std::make_shared<Zelmo::Api::Infrastructure::ServiceVersion>();
        version->SetMajor(1);
        version->SetMinor(0);
        return version;
    }();
    return s_Version;
}

Task<GetEnvironmentInfoResponse>
GlobalEndpointDispatcherApi::GlobalEndpointDispatcherApiClient::GetEnvironmentInfoAsync(
    const GetEnvironmentInfoRequest& request) {
    return Execute<GetEnvironmentInfoResponse>(*m_Caller, Descriptor(), "GetEnvironmentInfo", request);
}

}  // namespace Kavrin
