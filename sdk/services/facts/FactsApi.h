/*
 * Declares the typed client that carries fact packs to the service, with one call for each kind of
 * sender; FactsComponent picks the call by the context it holds.
 */
#pragma once

#include <memory>

#include "Facts/FactsContracts.pb.h"
#include "Options.pb.h"
#include "sdk/core/channels/GenDescriptor.h"
#include "sdk/core/channels/ICaller.h"

namespace Kavrin {

/// The facts service: packs of the client's log lines and context changes, for a user, a tool or a server. Version
/// 5.1.
class FactsApi {
public:
    static const GenDescriptor& Descriptor();
    static const std::shared_ptr<const Zelmo::Api::Infrastructure::ServiceVersion>& Version();

    // The caller is shared, so it lives at least as long as this client. Each call dereferences it
    // unchecked, so it must not be null.
    class FactsApiClient : public TypedClientBase<FactsApiClient> {
    public:
        using Service = FactsApi;

        explicit FactsApiClient(std::shared_ptr<ICaller> caller) : m_Caller(std::move(caller)) {}

        // Keep the request alive until the task completes, as FactsComponent does by holding it in
        // its coroutine.
        Task<Kavrin::Api::Facts::WriteBinaryPackUserResponse> WriteBinaryPackUserAsync(
            const Kavrin::Api::Facts::WriteBinaryPackUserRequest& request);
        Task<Kavrin::Api::Facts::WriteBinaryPackToolResponse> WriteBinaryPackToolAsync(
            const Kavrin::Api::Facts::WriteBinaryPackToolRequest& request);
        Task<Kavrin::Api::Facts::WriteBinaryPackServerResponse> WriteBinaryPackServerAsync(
            const Kavrin::Api::Facts::WriteBinaryPackServerRequest& request);

    private:
        std::shared_ptr<ICaller> m_Caller;
    };
    using Client = FactsApiClient;
};

}  // namespace Kavrin
