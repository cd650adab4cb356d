#pragma once

#include <memory>

#include "ContainerTransfer/ContainerTransferContracts.pb.h"
#include "Options.pb.h"
#include "sdk/core/channels/GenDescriptor.h"
#include "sdk/core/channels/ICaller.h"

namespace Kavrin {

/// The container transfer service: a body of data kept on the back end as numbered, keyed chunks. Version 1.0.
class ContainerTransferApi {
public:
    static const GenDescriptor& Descriptor();
    static const std::shared_ptr<const Zelmo::Api::Infrastructure::ServiceVersion>& Version();

    class ContainerTransferApiClient : public TypedClientBase<ContainerTransferApiClient> {
    public:
        using Service = ContainerTransferApi;

        explicit ContainerTransferApiClient(std::shared_ptr<ICaller> caller) : m_Caller(std::move(caller)) {}

        Task<Kavrin::Api::ContainerTransfer::UploadChunksResponse> UploadChunksAsync(
            const Kavrin::Api::ContainerTransfer::UploadChunksRequest& request);
        Task<Kavrin::Api::ContainerTransfer::CommitUploadResponse> CommitUploadAsync(
            const Kavrin::Api::ContainerTransfer::CommitUploadRequest& request);
        Task<Kavrin::Api::ContainerTransfer::GetContainerInfoResponse> GetContainerInfoAsync(
            const Kavrin::Api::ContainerTransfer::GetContainerInfoRequest& request);
        Task<Kavrin::Api::ContainerTransfer::DownloadChunksResponse> DownloadChunksAsync(
            const Kavrin::Api::ContainerTransfer::DownloadChunksRequest& request);

    private:
        std::shared_ptr<ICaller> m_Caller;
    };
    using Client = ContainerTransferApiClient;
};

}  // namespace Kavrin
