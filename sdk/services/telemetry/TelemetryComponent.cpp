#include "sdk/services/telemetry/TelemetryComponent.h"

#include "engine/core/crypto/Guid.h"
#include "sdk/core/helpers/ExceptionText.h"
#include "sdk/core/helpers/RequestsHelper.h"
#include "sdk/core/logs/KavrinConstants.h"

namespace Kavrin {
namespace {

using namespace Kavrin::Api::Telemetry;

const std::string c_TelemetryErrors = KavrinConstants::ErrorCategory("TelemetryComponent");
constexpr int c_EventGeneration = 2;

}  // namespace

Task<void> TelemetryComponent::Register(const ComponentContext& context) {
    RequestsHelper::IgnoreBodyRequestsFrom(TelemetryApi::Descriptor().FullName());
    m_Logger = context.Logger;
    m_SdkState = context.States->CreateLinkedObserver<SdkState>();
    m_SessionInfo = context.States->CreateLinkedObserver<SdkSessionInfo>();
    m_UserContext = context.States->CreateLinkedObserver<UserContextWrapper>();
    m_ServerContext = context.States->CreateLinkedObserver<ServerContextWrapper>();
    m_ToolContext = context.States->CreateLinkedObserver<ToolContextWrapper>();
    m_UserContext->OnStateUpdate.Subscribe(nullptr, [this](auto&, auto&) { CheckApi(true); });
    m_ServerContext->OnStateUpdate.Subscribe(nullptr, [this](auto&, auto&) { CheckApi(true); });
    m_ToolContext->OnStateUpdate.Subscribe(nullptr, [this](auto&, auto&) { CheckApi(true); });
    m_ConnectionManager = context.Connections;
    m_EventWriter = std::make_unique<TelemetryEventWriter>(
        *m_SdkState, *m_SessionInfo, EventsBufferSizeBytes, Engine::TimeSpan::FromSeconds(EventsBufferTimeoutSeconds),
        [this](TelemetryPack pack) {
            m_PacksQueue.Push(std::move(pack));
            return true;
        },
        m_Logger);
    CheckApi(false);
    return CompletedTask();
}

void TelemetryComponent::CheckApi(bool ignoreState) {
    if (m_Api) {
        return;
    }
    if (!ignoreState) {
        const auto state = m_SdkState->State();
        if (!state || state->State != OnlineState::Online) {
            return;
        }
    }
    m_Api = m_ConnectionManager->GetConnection<TelemetryApi::Client>();
}

std::size_t TelemetryComponent::QueuedPacks() const {
    return m_PacksQueue.Count();
}

bool TelemetryComponent::SubmitEvent(std::optional<std::string> eventType, int eventVersion,
                                     std::optional<std::string> eventData) {
    try {
        TelemetryEventBaseEntry entry;
        entry.SetEventType(eventType);
        entry.SetEventUid(Engine::Guid::New().ToString());
        entry.SetVersion(eventVersion);
        entry.SetJsonParams(eventData);
        m_EventWriter->WriteEvent(std::move(entry));
        return true;
    } catch (...) {
        LogError("", "Failed to send {0} event: {1}",
                 {eventType.value_or(""), ExceptionText::ErrorMessage(std::current_exception())});
        return false;
    }
}

void TelemetryComponent::LogError(const std::string& suffix, const std::string& format,
                                  const std::vector<LogArgument>& arguments) {
    m_Logger->Log(KavrinLogType::Error, c_TelemetryErrors + suffix, format, arguments);
}

bool TelemetryComponent::IsBackgroundUpdateReady() {
    const auto state = m_SdkState ? m_SdkState->State() : nullptr;
    return m_Api && state && state->State == OnlineState::Online && !state->Suspended && QueuedPacks() > 0;
}

Task<void> TelemetryComponent::BackgroundUpdate() {
    return CheckAndSend();
}

Task<void> TelemetryComponent::Send(const TelemetryPack& pack) {
    const auto user = m_UserContext->State();
    const auto server = m_ServerContext->State();
    if (user && user->Context) {
        SendTelemetryPackRequest request;
        request.SetUserContext(user->Context.get());
        *request.mutable_header() = pack.Header;
        request.SetData(pack.Data);
        request.SetEntries(pack.Entries);
        request.SetEventGeneration(c_EventGeneration);
        if (!m_Api) {
            throw KavrinSdkException(121, "Failed to get endpoint for " + TelemetryApi::Descriptor().FullName() + ".");
        }
        auto call = m_Api->SendTelemetryPackAsync(request);
        co_await call;
    } else if (server && server->Context) {
        SendServerTelemetryPackRequest request;
        request.SetServerContext(server->Context.get());
        *request.mutable_header() = pack.Header;
        request.SetData(pack.Data);
        request.SetEntries(pack.Entries);
        request.SetEventGeneration(c_EventGeneration);
        if (!m_Api) {
            throw KavrinSdkException(121, "Failed to get endpoint for " + TelemetryApi::Descriptor().FullName() + ".");
        }
        auto call = m_Api->SendServerTelemetryPackAsync(request);
        co_await call;
    }
}

Task<void> TelemetryComponent::CheckAndSend(bool all) {
    auto send = [this](const TelemetryPack& pack) { return Send(pack); };
    auto failed = [this](std::exception_ptr failure) {
        LogError("/SendTelemetryPack", "{0}", {ExceptionText::ErrorMessage(failure)});
    };
    if (all) {
        return m_PacksQueue.SendAll(send, failed, m_ForceFlushOnError);
    }
    return m_PacksQueue.SendHead(send, failed, m_ForceFlushOnError);
}

/// Every pack still queued goes, not only the oldest: the writer's last one is often behind others that waited for
/// the client to come online. A failure ends it.
Task<void> TelemetryComponent::Unregister() {
    m_EventWriter->Shutdown();
    auto last = CheckAndSend(true);
    co_await last;
}

}  // namespace Kavrin
