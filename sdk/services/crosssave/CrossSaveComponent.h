#pragma once

#include <memory>
#include <optional>
#include <string>

#include "sdk/core/client/IKavrinSdkComponent.h"
#include "sdk/core/states/SdkStates.h"
#include "sdk/services/crosssave/CrossSaveApi.h"

namespace Kavrin {

/// Turns each call of the host into one request of the cross-save service, with the signed-in user's context, and
/// completes with the answer as it comes. Catches, logs and retries nothing; the back end's rules reach the host as
/// error codes. Registering it before sign-in has named the service's endpoint fails with 121.
class CrossSaveComponent : public IKavrinSdkComponent {
public:
    Task<void> Register(const ComponentContext& context) override;
    int GetDisposePriority() const override { return DisposePriority::Service; }
    Task<void> Unregister() override { return CompletedTask(); }

    /// A null snapshot leaves the field absent.
    Task<Kavrin::Api::CrossSave::SubmitSnapshotResponse> SubmitSnapshot(
        const Kavrin::Api::CrossSave::SaveSnapshot* snapshot);
    Task<Kavrin::Api::CrossSave::GetTransferInfoResponse> GetTransferInfo();
    /// An absent transfer id fails with Contracts::ArgumentNullError.
    Task<Kavrin::Api::CrossSave::CompleteTransferResponse> CompleteTransfer(
        std::optional<std::string> transferId, const Kavrin::Api::CrossSave::SaveSnapshot* backupSnapshot);
    Task<Kavrin::Api::CrossSave::SkipTransferResponse> SkipTransfer(std::optional<std::string> transferId);

private:
    /// The signed-in user's context; throws KavrinSdkException 103 before registration or sign-in.
    const Zelmo::Api::Infrastructure::Context::UserContext* CurrentUser(
        std::shared_ptr<UserContextWrapper>& keep) const;

    std::shared_ptr<CrossSaveApi::Client> m_Api;
    std::unique_ptr<StateObserver<UserContextWrapper>> m_UserContext;
};

}  // namespace Kavrin
