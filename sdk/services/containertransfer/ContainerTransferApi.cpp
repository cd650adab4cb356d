#include "sdk/services/containertransfer/ContainerTransferApi.h"

namespace Kavrin {

using namespace Kavrin::Api::ContainerTransfer;
using Client = ContainerTransferApi::ContainerTransferApiClient;

const GenDescriptor& ContainerTransferApi::Descriptor() {
    static const GenDescriptor s_Descriptor("ContainerTransferApi",
                                            "Kavrin.Api.ContainerTransfer.ContainerTransferApi");
    return s_Descriptor;
}

const std::shared_ptr<const Zelmo::Api::Infrastructure::ServiceVersion>& ContainerTransferApi::Version() {
    static const std::shared_ptr<const Zelmo::Api::Infrastructure::ServiceVersion> s_Version = [] {
        auto version = std::make_shared<Zelmo::Api::Infrastructure::ServiceVersion>();
        version->SetMajor(1);
        version->SetMinor(0);
        return version;
    }();
    return s_Version;
}

Task<UploadChunksResponse> Client::UploadChunksAsync(const UploadChunksRequest& request) {
    return Execute<UploadChunksResponse>(*m_Caller, Descriptor(), "UploadChunks", request);
}

Task<CommitUploadResponse> Client::CommitUploadAsync(const CommitUploadRequest& request) {
    return Execute<CommitUploadResponse>(*m_Caller, Descriptor(), "CommitUpload", request);
}

Task<GetContainerInfoResponse> Client::GetContainerInfoAsync(const GetContainerInfoRequest& request) {
    return Execute<GetContainerInfoResponse>(*m_Caller, Descriptor(), "GetContainerInfo", request);
}

Task<DownloadChunksResponse> Client::DownloadChunksAsync(const DownloadChunksRequest& request) {
    return Execute<DownloadChunksResponse>(*m_Caller, Descriptor(), "DownloadChunks", request);
}

}  // namespace Kavrin
