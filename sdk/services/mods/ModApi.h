/*
 * Declares the mods service as a name, a version and a typed client whose calls each pair a
 * request type with its response type. ModComponent gets this client from the connections and puts
 * its own checks and defaults in front of it.
 */
#pragma once

#include <memory>

#include "Mod/ModContracts.pb.h"
#include "Options.pb.h"
#include "sdk/core/channels/GenDescriptor.h"
#include "sdk/core/channels/ICaller.h"

namespace Kavrin {

/// The mods service: browsing, rating, subscribing, reporting and publishing mods. Version 2.1.
class ModApi {
public:
    // Static, so the name and version can be read without a client or a connection.
    static const GenDescriptor& Descriptor();
    static const std::shared_ptr<const Zelmo::Api::Infrastructure::ServiceVersion>& Version();

    /// Each call hands its request unchanged to the caller and returns the caller's task.
    class ModApiClient : public TypedClientBase<ModApiClient> {
    public:
        using Service = ModApi;

        // Takes shared ownership of the caller. It must not be null, since the calls dereference
        // it without a check.
        explicit ModApiClient(std::shared_ptr<ICaller> caller) : m_Caller(std::move(caller)) {}

        // Requests are taken by reference, here and in the calls below. Keep the request alive
        // until the task completes, as ModComponent does by awaiting the call in the coroutine
        // that holds it.
        Task<Kavrin::Api::Mod::GetModsResponse> GetModsAsync(const Kavrin::Api::Mod::GetModsRequest& request);
        Task<Kavrin::Api::Mod::RateModResponse> RateModAsync(const Kavrin::Api::Mod::RateModRequest& request);
        Task<Kavrin::Api::Mod::GetModsParametersResponse> GetModsParametersAsync(
            const Kavrin::Api::Mod::GetModsParametersRequest& request);
        Task<Kavrin::Api::Mod::SubscribeToModResponse> SubscribeToModAsync(
            const Kavrin::Api::Mod::SubscribeToModRequest& request);
        Task<Kavrin::Api::Mod::UnsubscribeFromModResponse> UnsubscribeFromModAsync(
            const Kavrin::Api::Mod::UnsubscribeFromModRequest& request);
        Task<Kavrin::Api::Mod::UpdateDownloadsResponse> UpdateDownloadsAsync(
            const Kavrin::Api::Mod::UpdateDownloadsRequest& request);
        Task<Kavrin::Api::Mod::GetModsStatResponse> GetModsStatAsync(
            const Kavrin::Api::Mod::GetModsStatRequest& request);
        Task<Kavrin::Api::Mod::SubmitModComplaintResponse> SubmitModComplaintAsync(
            const Kavrin::Api::Mod::SubmitModComplaintRequest& request);
        Task<Kavrin::Api::Mod::UploadModImageResponse> UploadModImageAsync(
            const Kavrin::Api::Mod::UploadModImageRequest& request);
        Task<Kavrin::Api::Mod::AddModResponse> AddModAsync(const Kavrin::Api::Mod::AddModRequest& request);
        Task<Kavrin::Api::Mod::AddModVersionResponse> AddModVersionAsync(
            const Kavrin::Api::Mod::AddModVersionRequest& request);
        Task<Kavrin::Api::Mod::GetModVersionUploadStatusResponse> GetModVersionUploadStatusAsync(
            const Kavrin::Api::Mod::GetModVersionUploadStatusRequest& request);

    private:
        // Set once by the constructor; clients built on the same caller share it.
        std::shared_ptr<ICaller> m_Caller;
    };
    using Client = ModApiClient;
};

}  // namespace Kavrin
