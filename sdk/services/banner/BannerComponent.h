#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk/core/client/IKavrinSdkComponent.h"
#include "sdk/core/states/SdkStates.h"
#include "sdk/services/banner/BannerApi.h"

namespace Kavrin {

/// Asks the banner service for the banners offered to the signed-in user and hands them back as they come: it
/// filters, sorts and caches nothing, and what to show, for how long and in which language is the host's.
class BannerComponent : public IKavrinSdkComponent {
public:
    Task<void> Register(const ComponentContext& context) override;
    int GetDisposePriority() const override { return DisposePriority::Service; }
    Task<void> Unregister() override { return CompletedTask(); }

    /// An absent reference id is sent as the empty one; entitlements go in their order, duplicates included. An
    /// absent entitlement fails with Contracts::ArgumentNullError before anything is sent.
    Task<Kavrin::Api::Banner::GetBannersResponse> GetBanners(
        std::optional<std::string> referenceId = std::nullopt,
        const std::vector<std::optional<std::string>>& entitlements = {});

private:
    std::shared_ptr<UserContextWrapper> CurrentUser() const;

    std::shared_ptr<BannerApi::Client> m_Api;
    std::unique_ptr<StateObserver<UserContextWrapper>> m_UserContext;
};

}  // namespace Kavrin
