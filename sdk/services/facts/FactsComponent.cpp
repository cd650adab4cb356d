/*
 * Feeds the client's log and identity into a FactWriter and uploads the packs that come out.
 * Logger events pass through Log and SetContext into the writer, and the context observers update
 * its global context; the writer's callback puts finished packs into m_PacksQueue, from which
 * background updates send them through m_Api. Register creates the observers before the writer,
 * which keeps references to two of them, and listens to the log only once the writer exists.
 * Unregister shuts the writer down first, so that its last pack is in the queue before the queue
 * is emptied.
 */
#include "sdk/services/facts/FactsComponent.h"

#include "engine/core/text/Strings.h"
#include "sdk/core/client/ServiceHelper.h"
#include "sdk/core/helpers/ExceptionText.h"
#include "sdk/core/helpers/RequestsHelper.h"
#include "sdk/core/helpers/StringsExtensions.h"
#include "sdk/core/logs/KavrinConstants.h"

namespace Kavrin {
namespace {

using namespace Kavrin::Api::Facts;

const std::string c_FactsErrors = KavrinConstants::ErrorCategory("FactsComponent");

// Text of spaces alone counts as blank, like empty text.
bool IsBlank(const std::string& text) {
    return Engine::Strings::Trim(text).empty();
}

// Gives no value when the context or its data is missing, so the callers need no null checks of
// their own and can compare two sessions directly.
template <class Context>
std::optional<std::string> SessionOf(const Context* context) {
    if (context == nullptr || context->Data() == nullptr) {
        return std::nullopt;
    }
    return context->Data()->KernelSessionId();
}

}  // namespace

Task<void> FactsComponent::Register(const ComponentContext& context) {
    RequestsHelper::IgnoreBodyRequestsFrom(FactsApi::Descriptor().FullName());
    m_Logger = context.Logger;
    m_ConnectionManager = context.Connections;
    m_SdkState = context.States->CreateLinkedObserver<SdkState>();
    m_UserContext = context.States->CreateLinkedObserver<UserContextWrapper>();
    m_ServerContext = context.States->CreateLinkedObserver<ServerContextWrapper>();
    m_ToolContext = context.States->CreateLinkedObserver<ToolContextWrapper>();
    // Either state can be null, as when the first context arrives or the last one goes; both cases
    // become a null context.
    m_OnUser = m_UserContext->OnStateUpdate.Subscribe(nullptr, [this](auto& old, auto& now) {
        // A changed context asks for the connection whatever the online state, unlike the call at
        // the end of Register.
        CheckApi(true);
        const auto* before = old ? old->Context.get() : nullptr;
        const auto* after = now ? now->Context.get() : nullptr;
        ContextUpdate(before, after, "GAME_CLIENT");
        const auto user = [](const auto* context) -> std::optional<std::string> {
            return context != nullptr && context->Data() != nullptr ? std::optional(context->Data()->UserIdentity())
                                                                    : std::nullopt;
        };
        // Compared apart from the session, because ContextUpdate stops early when the session is
        // the same. Going from no context to user "u1" sets USER_ID to "u1"; losing the context
        // sets it to an empty value.
        if (user(before) != user(after)) {
            m_FactWriter->UpdateGlobalContext("USER_ID", user(after).value_or(""));
        }
    });
    m_OnServer = m_ServerContext->OnStateUpdate.Subscribe(nullptr, [this](auto& old, auto& now) {
        CheckApi(true);
        ContextUpdate(old ? old->Context.get() : nullptr, now ? now->Context.get() : nullptr, "GAME_SERVER");
    });
    m_OnTool = m_ToolContext->OnStateUpdate.Subscribe(nullptr, [this](auto& old, auto& now) {
        CheckApi(true);
        ContextUpdate(old ? old->Context.get() : nullptr, now ? now->Context.get() : nullptr, "TOOL");
    });
    m_ClientInfo = context.States->CreateLinkedObserver<ClientInfo>();
    m_SessionInfo = context.States->CreateLinkedObserver<SdkSessionInfo>();

    // The writer keeps references to the session and SDK state observers, so neither may be
    // replaced while it lives.
    m_FactWriter = std::make_unique<FactWriter>(
        FactsBufferSizeBytes, Engine::TimeSpan::FromSeconds(FactsBufferTimeoutSeconds), *m_SessionInfo, *m_SdkState,
        [this](FactPack pack) {
            // Runs on the writer's loop or on the thread that calls Shutdown, and only queues the
            // pack. It reports success at once, so the writer never learns how the upload ends.
            m_PacksQueue.Push(std::move(pack));
            return true;
        },
        m_Logger);
    // With no client info, the three values taken from it are recorded as empty. These names are
    // new to the writer, so each call also buffers a fact, ahead of the log lines that follow.
    const auto settings = m_ClientInfo->State();
    m_FactWriter->UpdateGlobalContext("SDK_VERSION", ServiceHelper::SdkVersion);
    m_FactWriter->UpdateGlobalContext("CLIENT_VERSION", settings ? settings->Version.value_or("") : "");
    m_FactWriter->UpdateGlobalContext("TITLE_ID", settings ? settings->TitleId.value_or("") : "");
    m_FactWriter->UpdateGlobalContext("ENVIRONMENT_ID", settings ? settings->EnvironmentAddress.value_or("") : "");
    m_FactWriter->UpdateGlobalContext("HTTP_VERSION", "1.1");

    // Only an InternalLogger has the two events. With another logger the component still
    // registers, records global context and sends packs, but gets no log lines from it.
    m_InternalLogger = std::dynamic_pointer_cast<InternalLogger>(m_Logger);
    if (m_InternalLogger) {
        m_OnLog = m_InternalLogger->OnLog.Subscribe(
            nullptr, [this](KavrinLogType type, const std::string& category, const std::string& message,
                            const std::vector<LogArgument>& arguments) { Log(type, category, message, arguments); });
        m_OnLogContext = m_InternalLogger->OnLogContext.Subscribe(
            nullptr, [this](const std::string& category, const std::string& name, const std::string& value) {
                SetContext(category, name, value);
            });
    } else {
        m_Logger->Log(KavrinLogType::Warning, "FactsComponent", "Initialization failed.", {});
    }
    // If the client isn't online yet, m_Api stays null and no background update is ready until a
    // context change fetches the connection.
    CheckApi(false);
    return CompletedTask();
}

// Serves the user, server and tool handlers, which all write the same three names, so the values
// tell of the context whose session changed last. The role is written also when that session has
// ended. Without a change of session nothing is written, even if other context data differs.
template <class Context>
void FactsComponent::ContextUpdate(const Context* oldContext, const Context* newContext, const char* role) {
    const auto before = SessionOf(oldContext);
    const auto after = SessionOf(newContext);
    if (before == after) {
        return;
    }
    m_FactWriter->UpdateGlobalContext("KERNEL_SESSION_ID", after.value_or(""));
    m_FactWriter->UpdateGlobalContext("KSIVA", StringsExtensions::Truncate(after, 5).value_or(""));
    m_FactWriter->UpdateGlobalContext("ROLE", role);
}

// Fetches the connection once and keeps it; later calls return at the first check. With
// ignoreState false it does so only while the client is online.
void FactsComponent::CheckApi(bool ignoreState) {
    if (m_Api) {
        return;
    }
    if (!ignoreState) {
        const auto state = m_SdkState->State();
        if (!state || state->State != OnlineState::Online) {
            return;
        }
    }
    m_Api = m_ConnectionManager->GetConnection<FactsApi::Client>();
}

// The writer takes the arguments by value, so each fact owns a copy and the caller's list may go
// once this returns. A type outside the four cases would record nothing.
void FactsComponent::Log(KavrinLogType type, const std::string& category, const std::string& message,
                         const std::vector<LogArgument>& arguments) {
    if (IsBlank(category)) {
        return;
    }
    switch (type) {
        case KavrinLogType::Message:
            m_FactWriter->LogMessage(category, message, arguments);
            break;
        case KavrinLogType::Information:
            m_FactWriter->LogInformation(category, message, arguments);
            break;
        case KavrinLogType::Warning:
            m_FactWriter->LogWarning(category, message, arguments);
            break;
        case KavrinLogType::Error:
            m_FactWriter->LogError(category, message, arguments);
            break;
    }
}

void FactsComponent::SetContext(const std::string& category, const std::string& name, const std::string& value) {
    if (IsBlank(category) || IsBlank(name)) {
        return;
    }
    m_FactWriter->SetContext(category, name, value);
}

void FactsComponent::RemoveContext(const std::string& category) {
    m_FactWriter->RemoveContext(category);
}

void FactsComponent::RemoveAllContext() {
    m_FactWriter->RemoveAllContext();
}

std::size_t FactsComponent::QueuedPacks() const {
    return m_PacksQueue.Count();
}

// The observer doesn't exist before Register, hence the null check; the answer is then false. The
// other conditions are the connection, an online client that isn't suspended, and at least one
// queued pack.
bool FactsComponent::IsBackgroundUpdateReady() {
    const auto state = m_SdkState ? m_SdkState->State() : nullptr;
    return m_Api && state && state->State == OnlineState::Online && !state->Suspended && QueuedPacks() > 0;
}

Task<void> FactsComponent::BackgroundUpdate() {
    return CheckAndSendFactPacks();
}

// Sends the pack under one context: the user's if there is one, else the server's, else the
// tool's. With none of them it sends nothing and ends without an error. The pack is held by
// reference across the await, so it must outlive the task.
Task<void> FactsComponent::Send(const FactPack& pack) {
    // The three states are read once, so the check and the choice below see the same contexts even
    // if one changes meanwhile.
    const auto user = m_UserContext->State();
    const auto server = m_ServerContext->State();
    const auto tool = m_ToolContext->State();
    const bool any = (user && user->Context) || (server && server->Context) || (tool && tool->Context);
    if (any && !m_Api) {
        throw KavrinSdkException(121, "Failed to get endpoint for " + FactsApi::Descriptor().FullName() + ".");
    }
    if (user && user->Context) {
        // The request lives in this coroutine's frame, so the reference given to the call stays
        // valid until the answer is in.
        WriteBinaryPackUserRequest request;
        request.SetUserContext(user->Context.get());
        request.SetEntries(pack.Entries);
        request.SetData(pack.Data);
        *request.mutable_header() = pack.Header;
        auto call = m_Api->WriteBinaryPackUserAsync(request);
        co_await call;
    } else if (server && server->Context) {
        WriteBinaryPackServerRequest request;
        request.SetServerContext(server->Context.get());
        request.SetEntries(pack.Entries);
        request.SetData(pack.Data);
        *request.mutable_header() = pack.Header;
        auto call = m_Api->WriteBinaryPackServerAsync(request);
        co_await call;
    } else if (tool && tool->Context) {
        WriteBinaryPackToolRequest request;
        request.SetToolContext(tool->Context.get());
        request.SetEntries(pack.Entries);
        request.SetData(pack.Data);
        *request.mutable_header() = pack.Header;
        auto call = m_Api->WriteBinaryPackToolAsync(request);
        co_await call;
    }
}

// Leaves order and failure handling to the queue, which gets one function to send a pack and one
// to log a failure. The error flag is read at each call, so a new setting counts from the next
// round.
Task<void> FactsComponent::CheckAndSendFactPacks(bool all) {
    auto send = [this](const FactPack& pack) { return Send(pack); };
    auto failed = [this](std::exception_ptr failure) {
        m_Logger->Log(KavrinLogType::Error, c_FactsErrors + "/WriteBinaryPack", "{0}",
                      {ExceptionText::ErrorMessage(failure)});
    };
    if (all) {
        return m_PacksQueue.SendAll(send, failed, m_ForceFlushOnError);
    }
    return m_PacksQueue.SendHead(send, failed, m_ForceFlushOnError);
}

/// Every pack still queued goes, the final one last; a failure ends it.
Task<void> FactsComponent::Unregister() {
    // This order matters: Shutdown queues the final pack through the callback, and sending before
    // it would leave that pack behind.
    m_FactWriter->Shutdown();
    auto last = CheckAndSendFactPacks(true);
    co_await last;
    // Lines written later would only grow a buffer that no loop flushes any more.
    if (m_InternalLogger) {
        m_InternalLogger->OnLog.Unsubscribe(m_OnLog);
        m_InternalLogger->OnLogContext.Unsubscribe(m_OnLogContext);
    }
    // The handlers capture this component, so they must be removed before it is destroyed.
    m_UserContext->OnStateUpdate.Unsubscribe(m_OnUser);
    m_ServerContext->OnStateUpdate.Unsubscribe(m_OnServer);
    m_ToolContext->OnStateUpdate.Unsubscribe(m_OnTool);
}

}  // namespace Kavrin
