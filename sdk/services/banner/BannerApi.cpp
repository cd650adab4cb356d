#include "sdk/services/banner/BannerApi.h"

namespace Kavrin {

using namespace Kavrin::Api::Banner;

const GenDescriptor& BannerApi::Descriptor() {
    static const GenDescriptor s_Descriptor("BannerApi", "Kavrin.Api.Banner.BannerApi");
    return s_Descriptor;
}

const std::shared_ptr<const Zelmo::Api::Infrastructure::ServiceVersion>& BannerApi::Version() {
    static const std::shared_ptr<const Zelmo::Api::Infrastructure::ServiceVersion> s_Version = [] {
        auto version = std::make_shared<Zelmo::Api::Infrastructure::ServiceVersion>();
        version->SetMajor(1);
        version->SetMinor(3);
        return version;
    }();
    return s_Version;
}

Task<GetBannersResponse> BannerApi::BannerApiClient::GetBannersAsync(const GetBannersRequest& request) {
    return Execute<GetBannersResponse>(*m_Caller, Descriptor(), "GetBanners", request);
}

}  // namespace Kavrin
