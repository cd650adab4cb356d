#pragma once

#include <memory>

#include "CrossSave/CrossSaveContracts.pb.h"
#include "Options.pb.h"
#include "sdk/core/channels/GenDescriptor.h"
#include "sdk/core/channels/ICaller.h"

namespace Kavrin {

/// The cross-save service: snapshots of a game's saves, and transfers of them between platforms. Version 2.1.
class CrossSaveApi {
public:
    static const GenDescriptor& Descriptor();
    static const std::shared_ptr<const Zelmo::Api::Infrastructure::ServiceVersion>& Version();

    class CrossSaveApiClient : public TypedClientBase<CrossSaveApiClient> {
    public:
        using Service = CrossSaveApi;

        explicit CrossSaveApiClient(std::shared_ptr<ICaller> caller) : m_Caller(std::move(caller)) {}

        Task<Kavrin::Api::CrossSave::SubmitSnapshotResponse> SubmitSnapshotAsync(
            const Kavrin::Api::CrossSave::SubmitSnapshotRequest& request);
        Task<Kavrin::Api::CrossSave::GetTransferInfoResponse> GetTransferInfoAsync(
            const Kavrin::Api::CrossSave::GetTransferInfoRequest& request);
        Task<Kavrin::Api::CrossSave::CompleteTransferResponse> CompleteTransferAsync(
            const Kavrin::Api::CrossSave::CompleteTransferRequest& request);
        Task<Kavrin::Api::CrossSave::SkipTransferResponse> SkipTransferAsync(
            const Kavrin::Api::CrossSave::SkipTransferRequest& request);

    private:
        std::shared_ptr<ICaller> m_Caller;
    };
    using Client = CrossSaveApiClient;
};

}  // namespace Kavrin
