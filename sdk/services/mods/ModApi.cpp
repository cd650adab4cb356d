/*
 * Gives the mods service its name and version and turns each typed client call into one Execute on
 * the shared caller. The calls keep no state between them and don't look at requests or answers;
 * the checks on ids and users are made in ModComponent.
 */
#include "sdk/services/mods/ModApi.h"

namespace Kavrin {

using namespace Kavrin::Api::Mod;
using Client = ModApi::ModApiClient;

// A local static, built at the first call under the language's thread-safe initialization and kept
// until the program ends, so calls still running can hold the reference.
const GenDescriptor& ModApi::Descriptor() {
    static const GenDescriptor s_Descriptor("ModApi", "Kavrin.Api.Mod.ModApi");
    return s_Descriptor;
}

const std::shared_ptr<const Zelmo::Api::Infrastructure::ServiceVersion>& ModApi::Version() {
    // The lambda runs once and fills the version before the pointer to const is stored, so no
    // reader sees it half set.
    static const std::shared_ptr<const Zelmo::Api::Infrastructure::ServiceVersion> s_Version = [] {
        auto version = std::make_shared<Zelmo::Api::Infrastructure::ServiceVersion>();
        version->SetMajor(2);
        version->SetMinor(1);
        return version;
    }();
    return s_Version;
}

// The response type and the method name are given by hand. The compiler checks the first against
// the return type, but not the text.
Task<GetModsResponse> Client::GetModsAsync(const GetModsRequest& request) {
    return Execute<GetModsResponse>(*m_Caller, Descriptor(), "GetMods", request);
}

Task<RateModResponse> Client::RateModAsync(const RateModRequest& request) {
    return Execute<RateModResponse>(*m_Caller, Descriptor(), "RateMod", request);
}

Task<GetModsParametersResponse> Client::GetModsParametersAsync(const GetModsParametersRequest& request) {
    return Execute<GetModsParametersResponse>(*m_Caller, Descriptor(), "GetModsParameters", request);
}

Task<SubscribeToModResponse> Client::SubscribeToModAsync(const SubscribeToModRequest& request) {
    return Execute<SubscribeToModResponse>(*m_Caller, Descriptor(), "SubscribeToMod", request);
}

Task<UnsubscribeFromModResponse> Client::UnsubscribeFromModAsync(const UnsubscribeFromModRequest& request) {
    return Execute<UnsubscribeFromModResponse>(*m_Caller, Descriptor(), "UnsubscribeFromMod", request);
}

Task<UpdateDownloadsResponse> Client::UpdateDownloadsAsync(const UpdateDownloadsRequest& request) {
    return Execute<UpdateDownloadsResponse>(*m_Caller, Descriptor(), "UpdateDownloads", request);
}

Task<GetModsStatResponse> Client::GetModsStatAsync(const GetModsStatRequest& request) {
    return Execute<GetModsStatResponse>(*m_Caller, Descriptor(), "GetModsStat", request);
}

Task<SubmitModComplaintResponse> Client::SubmitModComplaintAsync(const SubmitModComplaintRequest& request) {
    return Execute<SubmitModComplaintResponse>(*m_Caller, Descriptor(), "SubmitModComplaint", request);
}

Task<UploadModImageResponse> Client::UploadModImageAsync(const UploadModImageRequest& request) {
    return Execute<UploadModImageResponse>(*m_Caller, Descriptor(), "UploadModImage", request);
}

Task<AddModResponse> Client::AddModAsync(const AddModRequest& request) {
    return Execute<AddModResponse>(*m_Caller, Descriptor(), "AddMod", request);
}

// The text differs from the call above only in its ending; with "AddMod" here the code would still
// compile.
Task<AddModVersionResponse> Client::AddModVersionAsync(const AddModVersionRequest& request) {
    return Execute<AddModVersionResponse>(*m_Caller, Descriptor(), "AddModVersion", request);
}

// Makes one request and doesn't poll, so following an upload takes repeated calls.
Task<GetModVersionUploadStatusResponse> Client::GetModVersionUploadStatusAsync(
    const GetModVersionUploadStatusRequest& request) {
    return Execute<GetModVersionUploadStatusResponse>(*m_Caller, Descriptor(), "GetModVersionUploadStatus", request);
}

}  // namespace Kavrin
