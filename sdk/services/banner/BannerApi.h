#pragma once

#include <memory>

#include "Banner/BannerContracts.pb.h"
#include "Options.pb.h"
#include "sdk/core/channels/GenDescriptor.h"
#include "sdk/core/channels/ICaller.h"

namespace Kavrin {

/// The banner service: the banners offered to a signed-in client and how to show them. Version 1.3.
class BannerApi {
public:
    static const GenDescriptor& Descriptor();
    static const std::shared_ptr<const Zelmo::Api::Infrastructure::ServiceVersion>& Version();

    class BannerApiClient : public TypedClientBase<BannerApiClient> {
    public:
        using Service = BannerApi;

        explicit BannerApiClient(std::shared_ptr<ICaller> caller) : m_Caller(std::move(caller)) {}

        Task<Kavrin::Api::Banner::GetBannersResponse> GetBannersAsync(
            const Kavrin::Api::Banner::GetBannersRequest& request);

    private:
        std::shared_ptr<ICaller> m_Caller;
    };
    using Client = BannerApiClient;
};

}  // namespace Kavrin
