#include "sdk/services/crosssave/CrossSaveComponent.h"

#include "sdk/core/helpers/ErrorCodes.h"

namespace Kavrin {

using namespace Kavrin::Api::CrossSave;

Task<void> CrossSaveComponent::Register(const ComponentContext& context) {
    m_UserContext = context.States->CreateLinkedObserver<UserContextWrapper>();
    const auto channel = context.Connections->GetChannel(CrossSaveApi::Descriptor().FullName());
    m_Api = std::make_shared<CrossSaveApi::Client>(channel->GetInvoker());
    return CompletedTask();
}

const Zelmo::Api::Infrastructure::Context::UserContext* CrossSaveComponent::CurrentUser(
    std::shared_ptr<UserContextWrapper>& keep) const {
    keep = m_UserContext ? m_UserContext->State() : nullptr;
    if (!keep || !m_Api) {
        throw KavrinSdkException(ErrorCodes::SdkInternalError, "UserContext is required, perform authorization first.");
    }
    return keep->Context.get();
}

Task<SubmitSnapshotResponse> CrossSaveComponent::SubmitSnapshot(const SaveSnapshot* snapshot) {
    std::shared_ptr<UserContextWrapper> user;
    SubmitSnapshotRequest request;
    request.SetUserContext(CurrentUser(user));
    request.SetSnapshot(snapshot);
    auto call = m_Api->SubmitSnapshotAsync(request);
    co_return co_await call;
}

Task<GetTransferInfoResponse> CrossSaveComponent::GetTransferInfo() {
    std::shared_ptr<UserContextWrapper> user;
    GetTransferInfoRequest request;
    request.SetUserContext(CurrentUser(user));
    auto call = m_Api->GetTransferInfoAsync(request);
    co_return co_await call;
}

Task<CompleteTransferResponse> CrossSaveComponent::CompleteTransfer(std::optional<std::string> transferId,
                                                                    const SaveSnapshot* backupSnapshot) {
    std::shared_ptr<UserContextWrapper> user;
    CompleteTransferRequest request;
    request.SetUserContext(CurrentUser(user));
    request.SetTransferId(transferId);
    request.SetBackupSnapshot(backupSnapshot);
    auto call = m_Api->CompleteTransferAsync(request);
    co_return co_await call;
}

Task<SkipTransferResponse> CrossSaveComponent::SkipTransfer(std::optional<std::string> transferId) {
    std::shared_ptr<UserContextWrapper> user;
    SkipTransferRequest request;
    request.SetUserContext(CurrentUser(user));
    request.SetTransferId(transferId);
    auto call = m_Api->SkipTransferAsync(request);
    co_return co_await call;
}

}  // namespace Kavrin
