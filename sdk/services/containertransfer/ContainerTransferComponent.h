#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk/core/client/IKavrinSdkComponent.h"
#include "sdk/core/states/SdkStates.h"
#include "sdk/services/containertransfer/ContainerTransferApi.h"

namespace Kavrin {

/// Turns each call of the host into one request of the container transfer service, with the signed-in user's
/// context. Cutting a body into chunks, choosing ids, numbers and keys, and putting the chunks together again are the
/// host's: nothing here checks, sorts or limits them. Registering it before sign-in has named the endpoint fails.
class ContainerTransferComponent : public IKavrinSdkComponent {
public:
    Task<void> Register(const ComponentContext& context) override;
    int GetDisposePriority() const override { return DisposePriority::Service; }
    Task<void> Unregister() override { return CompletedTask(); }

    // An absent id fails with Contracts::ArgumentNullError before anything is sent.
    /// The chunks are moved into the request, so that their data is not copied.
    Task<Kavrin::Api::ContainerTransfer::UploadChunksResponse> UploadChunks(
        std::optional<std::string> uploadId, std::vector<Kavrin::Api::ContainerTransfer::ContainerChunk> chunks);
    Task<Kavrin::Api::ContainerTransfer::CommitUploadResponse> CommitUpload(std::optional<std::string> uploadId);
    Task<Kavrin::Api::ContainerTransfer::GetContainerInfoResponse> GetContainerInfo(
        std::optional<std::string> containerId);
    Task<Kavrin::Api::ContainerTransfer::DownloadChunksResponse> DownloadChunks(std::optional<std::string> containerId,
                                                                                const std::vector<int>& chunkNumbers);

private:
    /// The signed-in user's context, held for the request; throws 103 before registration or sign-in.
    std::shared_ptr<UserContextWrapper> CurrentUser() const;

    std::shared_ptr<ContainerTransferApi::Client> m_Api;
    std::unique_ptr<StateObserver<UserContextWrapper>> m_UserContext;
};

}  // namespace Kavrin
