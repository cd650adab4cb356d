/*
 * Puts checks, defaults and the current user in front of the mods client. Each method fills a
 * request with the user's context, sends it through Api() and returns the answer's task; the two
 * single-mod lookups share SingleModRequest and GetOne and give back just one mod. Browsing,
 * rating and subscribing also go out without a user, while adding a mod or a version needs one.
 * Register must come first: it sets the client and the user observer that the others read.
 */
#include "sdk/services/mods/ModComponent.h"

#include "engine/core/text/Strings.h"
#include "sdk/core/helpers/ErrorCodes.h"

namespace Kavrin {
namespace {

using namespace Kavrin::Api::Mod;

// Missing, empty and all-space text are treated alike.
bool IsBlank(const std::optional<std::string>& text) {
    return !text || Engine::Strings::Trim(*text).empty();
}

// Common part of the single-mod lookups; the caller adds the id or the profile URL. A null user
// leaves the request without a user context.
GetModsRequest SingleModRequest(const UserContextWrapper* user, ModSortOrder sortOrder, ModSortType sortType) {
    GetModsRequest request;
    request.SetUserContext(user != nullptr ? user->Context.get() : nullptr);
    request.mutable_sorting()->SetSortType(sortType);
    request.mutable_sorting()->SetSortOrder(sortOrder);
    auto* token = request.mutable_required_fields()->mutable_search_continuation_token();
    // Asks for a first page of 10, although GetOne uses only the first mod of the answer.
    token->SetSkip(0);
    token->SetTake(10);
    token->SetTotal(10);
    return request;
}

}  // namespace

Task<void> ModComponent::Register(const ComponentContext& context) {
    m_Api = context.Connections->GetConnection<ModApi::Client>();
    m_UserContext = context.States->CreateLinkedObserver<UserContextWrapper>();
    return CompletedTask();
}

// Called within the coroutines, so the error for a missing registration comes at the point where a
// request would be sent.
ModApi::Client& ModComponent::Api() const {
    if (!m_Api) {
        throw KavrinSdkException(ErrorCodes::SdkInternalError, "The mods component is not registered.");
    }
    return *m_Api;
}

// Null both before Register and while no user state exists; callers that work without a user pass
// that on as a null context.
std::shared_ptr<UserContextWrapper> ModComponent::CurrentUser() const {
    return m_UserContext ? m_UserContext->State() : nullptr;
}

std::shared_ptr<UserContextWrapper> ModComponent::RequiredUser() const {
    auto user = CurrentUser();
    if (!user) {
        throw KavrinSdkException(ErrorCodes::SdkInternalError, "UserContext is required, perform authorization first.");
    }
    return user;
}

// Takes the request by value so that it lives in this coroutine until the answer is in, after the
// lookup that built it has returned. An empty answer gives a null pointer, not an error.
Task<std::shared_ptr<ModInfo>> ModComponent::GetOne(GetModsRequest request) {
    auto call = Api().GetModsAsync(request);
    const GetModsResponse response = co_await call;
    if (response.Mods().empty()) {
        co_return nullptr;
    }
    // Takes the first mod without comparing its id or URL with the one asked for; the sort order
    // decides which comes first if several match.
    co_return std::make_shared<ModInfo>(response.mods(0));
}

Task<std::shared_ptr<ModInfo>> ModComponent::GetModById(Text modId, SortOrder sortOrder, SortType sortType) {
    // GetOne trusts the answer's first mod, so a blank id has to be stopped before the request.
    if (IsBlank(modId)) {
        // This method is no coroutine, so a throw would reach the caller at once; a failed task
        // delivers the error where the others do, at the await.
        return Task<std::shared_ptr<ModInfo>>::FromError(std::make_exception_ptr(
            KavrinSdkException(ErrorCodes::SdkInvalidParameter, "Mod Id cannot be null or empty")));
    }
    const auto user = CurrentUser();
    GetModsRequest request = SingleModRequest(user.get(), sortOrder, sortType);
    request.SetModId(modId);
    return GetOne(std::move(request));
}

Task<std::shared_ptr<ModInfo>> ModComponent::GetModByProfileUrl(Text profileUrl, SortOrder sortOrder,
                                                                SortType sortType) {
    // Same rule as for the id: a blank URL fails the task and no request is made.
    if (IsBlank(profileUrl)) {
        return Task<std::shared_ptr<ModInfo>>::FromError(std::make_exception_ptr(
            KavrinSdkException(ErrorCodes::SdkInvalidParameter, "Profile Url cannot be null or empty")));
    }
    const auto user = CurrentUser();
    GetModsRequest request = SingleModRequest(user.get(), sortOrder, sortType);
    request.SetProfileUrl(profileUrl);
    return GetOne(std::move(request));
}

Task<GetModsResponse> ModComponent::GetMods(const GetModsSearchFilter* searchFilter,
                                            const SearchContinuationToken* continuationToken, SortOrder sortOrder,
                                            SortType sortType) {
    const auto user = CurrentUser();
    GetModsRequest request;
    request.SetUserContext(user ? user->Context.get() : nullptr);
    request.mutable_sorting()->SetSortType(sortType);
    request.mutable_sorting()->SetSortOrder(sortOrder);
    auto* token = request.mutable_required_fields()->mutable_search_continuation_token();
    // A given token is copied whole and its page size kept. Without one, the search starts at 0
    // and takes 100: to go on from there, a caller could pass a token with skip 100 and take 100.
    if (continuationToken != nullptr) {
        *token = *continuationToken;
    } else {
        token->SetSkip(0);
        token->SetTake(100);
    }
    *request.mutable_search_filter() = searchFilter != nullptr ? *searchFilter : GetModsSearchFilter();
    auto call = Api().GetModsAsync(request);
    co_return co_await call;
}

// Neither the id nor the user is checked here; without a user the request goes out with a null
// context.
Task<RateModResponse> ModComponent::RateMod(Text modId, ModLikeStatus likeStatus) {
    const auto user = CurrentUser();
    RateModRequest request;
    request.SetUserContext(user ? user->Context.get() : nullptr);
    request.SetModId(modId);
    request.SetLikeStatus(likeStatus);
    auto call = Api().RateModAsync(request);
    co_return co_await call;
}

Task<SubscribeToModResponse> ModComponent::SubscribeToMod(const std::vector<Text>& modIds) {
    const auto user = CurrentUser();
    SubscribeToModRequest request;
    request.SetUserContext(user ? user->Context.get() : nullptr);
    // Ids keep their order and duplicates are sent as they are. The list is a reference, but it is
    // read to its end before the coroutine awaits the call.
    for (const auto& id : modIds) {
        *request.ModIds().Add() = Contracts::Required(id);
    }
    auto call = Api().SubscribeToModAsync(request);
    co_return co_await call;
}

Task<UnsubscribeFromModResponse> ModComponent::UnsubscribeFromMod(const std::vector<Text>& modIds) {
    const auto user = CurrentUser();
    UnsubscribeFromModRequest request;
    request.SetUserContext(user ? user->Context.get() : nullptr);
    // An empty list adds no ids, and the request is still sent.
    for (const auto& id : modIds) {
        *request.ModIds().Add() = Contracts::Required(id);
    }
    auto call = Api().UnsubscribeFromModAsync(request);
    co_return co_await call;
}

// Id and version tag are passed on without the blank check that the lookups make.
Task<UpdateDownloadsResponse> ModComponent::UpdateDownloads(Text modId, Text versionTag) {
    const auto user = CurrentUser();
    UpdateDownloadsRequest request;
    request.SetUserContext(user ? user->Context.get() : nullptr);
    request.SetModId(modId);
    request.SetVersionTag(versionTag);
    auto call = Api().UpdateDownloadsAsync(request);
    co_return co_await call;
}

Task<GetModsParametersResponse> ModComponent::GetModsParameters() {
    const auto user = CurrentUser();
    GetModsParametersRequest request;
    request.SetUserContext(user ? user->Context.get() : nullptr);
    auto call = Api().GetModsParametersAsync(request);
    co_return co_await call;
}

Task<GetModsStatResponse> ModComponent::GetModsStat() {
    const auto user = CurrentUser();
    GetModsStatRequest request;
    request.SetUserContext(user ? user->Context.get() : nullptr);
    auto call = Api().GetModsStatAsync(request);
    co_return co_await call;
}

Task<SubmitModComplaintResponse> ModComponent::SubmitModComplaint(Text modId,
                                                                  const std::vector<Text>& complaintTypeIds) {
    const auto user = CurrentUser();
    SubmitModComplaintRequest request;
    request.SetUserContext(user ? user->Context.get() : nullptr);
    request.SetModId(modId);
    // The complaint types are copied into the request one by one, before the await, so the
    // caller's list isn't read after it.
    for (const auto& id : complaintTypeIds) {
        *request.ComplaintTypeIds().Add() = Contracts::Required(id);
    }
    auto call = Api().SubmitModComplaintAsync(request);
    co_return co_await call;
}

Task<AddModResponse> ModComponent::AddMod(const ModMandatoryFields* mandatoryFields,
                                          const ModAdditionalFields* additionalFields) {
    // Throws before a request is built when there is no user, so nothing reaches the service; the
    // error arrives through the task.
    const auto user = RequiredUser();
    AddModRequest request;
    request.SetUserContext(user->Context.get());
    request.SetMandatoryFields(mandatoryFields);
    request.SetAdditionalFields(additionalFields);
    auto call = Api().AddModAsync(request);
    co_return co_await call;
}

Task<AddModVersionResponse> ModComponent::AddModVersion(Text modId, Text containerId,
                                                        const AddModVersionAdditionalFields* additionalFields) {
    // Needs a user like AddMod. The mod id, the container id and the additional fields go into the
    // request without a check here.
    const auto user = RequiredUser();
    AddModVersionRequest request;
    request.SetUserContext(user->Context.get());
    request.SetModId(modId);
    request.SetContainerId(containerId);
    request.SetVersionAdditionalFields(additionalFields);
    auto call = Api().AddModVersionAsync(request);
    co_return co_await call;
}

}  // namespace Kavrin
