#include "sdk/services/banner/BannerComponent.h"

#include "sdk/core/helpers/ErrorCodes.h"

namespace Kavrin {

using namespace Kavrin::Api::Banner;

Task<void> BannerComponent::Register(const ComponentContext& context) {
    m_UserContext = context.States->CreateLinkedObserver<UserContextWrapper>();
    const auto channel = context.Connections->GetChannel(BannerApi::Descriptor().FullName());
    m_Api = std::make_shared<BannerApi::Client>(channel->GetInvoker());
    return CompletedTask();
}

std::shared_ptr<UserContextWrapper> BannerComponent::CurrentUser() const {
    auto user = m_UserContext ? m_UserContext->State() : nullptr;
    if (!user || !m_Api) {
        throw KavrinSdkException(ErrorCodes::SdkInternalError, "UserContext is required, perform authorization first.");
    }
    return user;
}

Task<GetBannersResponse> BannerComponent::GetBanners(std::optional<std::string> referenceId,
                                                     const std::vector<std::optional<std::string>>& entitlements) {
    GetBannersRequest request;
    const auto user = CurrentUser();
    request.SetUserContext(user->Context.get());
    request.SetReferenceId(referenceId.value_or(""));
    for (const auto& entitlement : entitlements) {
        *request.Entitlements().Add() = Contracts::Required(entitlement);
    }
    auto call = m_Api->GetBannersAsync(request);
    co_return co_await call;
}

}  // namespace Kavrin
