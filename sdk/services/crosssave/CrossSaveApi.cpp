#include "sdk/services/crosssave/CrossSaveApi.h"

namespace Kavrin {

using namespace Kavrin::Api::CrossSave;
using Client = CrossSaveApi::CrossSaveApiClient;

const GenDescriptor& CrossSaveApi::Descriptor() {
    static const GenDescriptor s_Descriptor("CrossSaveApi", "Kavrin.Api.CrossSave.CrossSaveApi");
    return s_Descriptor;
}

const std::shared_ptr<const Zelmo::Api::Infrastructure::ServiceVersion>& CrossSaveApi::Version() {
    static const std::shared_ptr<const Zelmo::Api::Infrastructure::ServiceVersion> s_Version = [] {
        auto version = std::make_shared<Zelmo::Api::Infrastructure::ServiceVersion>();
        version->SetMajor(2);
        version->SetMinor(1);
        return version;
    }();
    return s_Version;
}

Task<SubmitSnapshotResponse> Client::SubmitSnapshotAsync(const SubmitSnapshotRequest& request) {
    return Execute<SubmitSnapshotResponse>(*m_Caller, Descriptor(), "SubmitSnapshot", request);
}

Task<GetTransferInfoResponse> Client::GetTransferInfoAsync(const GetTransferInfoRequest& request) {
    return Execute<GetTransferInfoResponse>(*m_Caller, Descriptor(), "GetTransferInfo", request);
}

Task<CompleteTransferResponse> Client::CompleteTransferAsync(const CompleteTransferRequest& request) {
    return Execute<CompleteTransferResponse>(*m_Caller, Descriptor(), "CompleteTransfer", request);
}

Task<SkipTransferResponse> Client::SkipTransferAsync(const SkipTransferRequest& request) {
    return Execute<SkipTransferResponse>(*m_Caller, Descriptor(), "SkipTransfer", request);
}

}  // namespace Kavrin
