#include "sdk/services/containertransfer/ContainerTransferComponent.h"

#include "sdk/core/helpers/ErrorCodes.h"

namespace Kavrin {

using namespace Kavrin::Api::ContainerTransfer;

Task<void> ContainerTransferComponent::Register(const ComponentContext& context) {
    m_UserContext = context.States->CreateLinkedObserver<UserContextWrapper>();
    const auto channel = context.Connections->GetChannel(ContainerTransferApi::Descriptor().FullName());
    m_Api = std::make_shared<ContainerTransferApi::Client>(channel->GetInvoker());
    return CompletedTask();
}

std::shared_ptr<UserContextWrapper> ContainerTransferComponent::CurrentUser() const {
    auto user = m_UserContext ? m_UserContext->State() : nullptr;
    if (!user || !m_Api) {
        throw KavrinSdkException(ErrorCodes::SdkInternalError, "UserContext is required, perform authorization first.");
    }
    return user;
}

Task<UploadChunksResponse> ContainerTransferComponent::UploadChunks(std::optional<std::string> uploadId,
                                                                    std::vector<ContainerChunk> chunks) {
    UploadChunksRequest request;
    request.SetUploadId(uploadId);
    const auto user = CurrentUser();
    request.SetUserContext(user->Context.get());
    for (auto& chunk : chunks) {
        *request.Chunks().Add() = std::move(chunk);
    }
    auto call = m_Api->UploadChunksAsync(request);
    co_return co_await call;
}

Task<CommitUploadResponse> ContainerTransferComponent::CommitUpload(std::optional<std::string> uploadId) {
    CommitUploadRequest request;
    request.SetUploadId(uploadId);
    const auto user = CurrentUser();
    request.SetUserContext(user->Context.get());
    auto call = m_Api->CommitUploadAsync(request);
    co_return co_await call;
}

Task<GetContainerInfoResponse> ContainerTransferComponent::GetContainerInfo(std::optional<std::string> containerId) {
    GetContainerInfoRequest request;
    request.SetContainerId(containerId);
    const auto user = CurrentUser();
    request.SetUserContext(user->Context.get());
    auto call = m_Api->GetContainerInfoAsync(request);
    co_return co_await call;
}

Task<DownloadChunksResponse> ContainerTransferComponent::DownloadChunks(std::optional<std::string> containerId,
                                                                        const std::vector<int>& chunkNumbers) {
    DownloadChunksRequest request;
    request.SetContainerId(containerId);
    for (const int number : chunkNumbers) {
        request.ChunkNumbers().Add(number);
    }
    const auto user = CurrentUser();
    request.SetUserContext(user->Context.get());
    auto call = m_Api->DownloadChunksAsync(request);
    co_return co_await call;
}

}  // namespace Kavrin
