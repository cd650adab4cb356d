/*
 * Gives the facts service its name and version and turns each typed client call into one Execute
 * on the shared caller.
 */
#include "sdk/services/facts/FactsApi.h"

namespace Kavrin {

using namespace Kavrin::Api::Facts;
using Client = FactsApi::FactsApiClient;

// Built at the first call and kept until the program ends, so the reference stays valid for calls
// still running.
const GenDescriptor& FactsApi::Descriptor() {
    static const GenDescriptor s_Descriptor("FactsApi", "Kavrin.Api.Facts.FactsApi");
    return s_Descriptor;
}

const std::shared_ptr<const Zelmo::Api::Infrastructure::ServiceVersion>& FactsApi::Version() {
    static const std::shared_ptr<const Zelmo::Api::Infrastructure::ServiceVersion> s_Version = [] {
        auto version = std::make_shared<Zelmo::Api::Infrastructure::ServiceVersion>();
        version->SetMajor(5);
        version->SetMinor(1);
        return version;
    }();
    return s_Version;
}

// The method name is plain text that the compiler can't check against the request type; response
// type, name and request type have to change together.
Task<WriteBinaryPackUserResponse> Client::WriteBinaryPackUserAsync(const WriteBinaryPackUserRequest& request) {
    return Execute<WriteBinaryPackUserResponse>(*m_Caller, Descriptor(), "WriteBinaryPackUser", request);
}

Task<WriteBinaryPackToolResponse> Client::WriteBinaryPackToolAsync(const WriteBinaryPackToolRequest& request) {
    return Execute<WriteBinaryPackToolResponse>(*m_Caller, Descriptor(), "WriteBinaryPackTool", request);
}

Task<WriteBinaryPackServerResponse> Client::WriteBinaryPackServerAsync(const WriteBinaryPackServerRequest& request) {
    return Execute<WriteBinaryPackServerResponse>(*m_Caller, Descriptor(), "WriteBinaryPackServer", request);
}

}  // namespace Kavrin
