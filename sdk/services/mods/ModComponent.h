#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk/core/client/IKavrinSdkComponent.h"
#include "sdk/core/states/SdkStates.h"
#include "sdk/services/mods/ModApi.h"

namespace Kavrin {

/// Browses, rates, subscribes to, reports and publishes mods through the mods service, each operation one request with
/// the signed-in user's context. Keeps no data of its own, caches nothing and retries nothing. Registering it before
/// sign-in has named the service's endpoint fails.
class ModComponent : public IKavrinSdkComponent {
public:
    using Text = std::optional<std::string>;
    using SortOrder = Kavrin::Api::Mod::ModSortOrder;
    using SortType = Kavrin::Api::Mod::ModSortType;

    Task<void> Register(const ComponentContext& context) override;
    int GetDisposePriority() const override { return DisposePriority::Service; }
    Task<void> Unregister() override { return CompletedTask(); }

    /// A blank id fails with 120 "Mod Id cannot be null or empty". Null when the service finds none.
    Task<std::shared_ptr<Kavrin::Api::Mod::ModInfo>> GetModById(Text modId, SortOrder sortOrder = {},
                                                                SortType sortType = {});
    /// A blank address fails with 120 "Profile Url cannot be null or empty".
    Task<std::shared_ptr<Kavrin::Api::Mod::ModInfo>> GetModByProfileUrl(Text profileUrl, SortOrder sortOrder = {},
                                                                        SortType sortType = {});
    /// Without a token, the first 100; the answer's token continues the search.
    Task<Kavrin::Api::Mod::GetModsResponse> GetMods(
        const Kavrin::Api::Mod::GetModsSearchFilter* searchFilter = nullptr,
        const Kavrin::Api::Mod::SearchContinuationToken* continuationToken = nullptr, SortOrder sortOrder = {},
        SortType sortType = {});
    Task<Kavrin::Api::Mod::RateModResponse> RateMod(Text modId, Kavrin::Api::Mod::ModLikeStatus likeStatus);
    Task<Kavrin::Api::Mod::SubscribeToModResponse> SubscribeToMod(const std::vector<Text>& modIds);
    Task<Kavrin::Api::Mod::UnsubscribeFromModResponse> UnsubscribeFromMod(const std::vector<Text>& modIds);
    Task<Kavrin::Api::Mod::UpdateDownloadsResponse> UpdateDownloads(Text modId, Text versionTag);
    Task<Kavrin::Api::Mod::GetModsParametersResponse> GetModsParameters();
    Task<Kavrin::Api::Mod::GetModsStatResponse> GetModsStat();
    Task<Kavrin::Api::Mod::SubmitModComplaintResponse> SubmitModComplaint(Text modId,
                                                                          const std::vector<Text>& complaintTypeIds);
    /// These two need a sign-in; they fail before sending without one.
    Task<Kavrin::Api::Mod::AddModResponse> AddMod(
        const Kavrin::Api::Mod::ModMandatoryFields* mandatoryFields,
        const Kavrin::Api::Mod::ModAdditionalFields* additionalFields = nullptr);
    Task<Kavrin::Api::Mod::AddModVersionResponse> AddModVersion(
        Text modId, Text containerId,
        const Kavrin::Api::Mod::AddModVersionAdditionalFields* additionalFields = nullptr);

private:
    /// The current user context, or null when none was ever set.
    std::shared_ptr<UserContextWrapper> CurrentUser() const;
    /// The same, failing without one.
    std::shared_ptr<UserContextWrapper> RequiredUser() const;
    Task<std::shared_ptr<Kavrin::Api::Mod::ModInfo>> GetOne(Kavrin::Api::Mod::GetModsRequest request);
    ModApi::Client& Api() const;

    std::shared_ptr<ModApi::Client> m_Api;
    std::unique_ptr<StateObserver<UserContextWrapper>> m_UserContext;
};

}  // namespace Kavrin
