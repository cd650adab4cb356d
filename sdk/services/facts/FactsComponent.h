#pragma once

#include <atomic>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/object/Event.h"
#include "sdk/core/client/IKavrinSdkComponent.h"
#include "sdk/core/collections/PackUploadQueue.h"
#include "sdk/core/helpers/ABackgroundUpdate.h"
#include "sdk/core/logs/InternalLogger.h"
#include "sdk/core/states/SdkStates.h"
#include "sdk/services/facts/FactWriter.h"
#include "sdk/services/facts/FactsApi.h"

namespace Kavrin {

/// Turns every line of the client's log into a fact, records the client's identity (versions, title, environment,
/// session, user, role) as global context, and sends the oldest pack of its writer at each background update under
/// the user's, the server's or the tool's context. A failed pack is dropped unless ForceFlushOnError is cleared.
/// Unregistered late (250): the queued packs and the writer's final one are sent then, and the component stops
/// listening to the log and the contexts.
class FactsComponent : public ABackgroundUpdate, public IKavrinSdkComponent {
public:
    static constexpr int FactsBufferSizeBytes = 10000000;
    static constexpr int FactsBufferTimeoutSeconds = 60;

    Task<void> Register(const ComponentContext& context) override;
    int GetDisposePriority() const override { return DisposePriority::Facts; }
    Task<void> Unregister() override;

    /// The internal logger's lines; a blank category is ignored.
    void Log(KavrinLogType type, const std::string& category, const std::string& message,
             const std::vector<LogArgument>& arguments);
    /// A pair for a log category's plain lines; a blank category or name is ignored.
    void SetContext(const std::string& category, const std::string& name, const std::string& value);
    void RemoveContext(const std::string& category);
    void RemoveAllContext();

    bool ForceFlushOnError() const { return m_ForceFlushOnError; }
    void SetForceFlushOnError(bool value) { m_ForceFlushOnError = value; }
    std::size_t QueuedPacks() const;

protected:
    bool IsBackgroundUpdateReady() override;
    Task<void> BackgroundUpdate() override;

private:
    void CheckApi(bool ignoreState);
    template <class Context>
    void ContextUpdate(const Context* oldContext, const Context* newContext, const char* role);
    /// The oldest pack, or with `all` every queued pack until one fails.
    Task<void> CheckAndSendFactPacks(bool all = false);
    Task<void> Send(const FactPack& pack);

    std::shared_ptr<IConnectionManager> m_ConnectionManager;
    std::shared_ptr<IKavrinSdkLogger> m_Logger;
    std::shared_ptr<InternalLogger> m_InternalLogger;
    std::unique_ptr<StateObserver<SdkState>> m_SdkState;
    std::unique_ptr<StateObserver<UserContextWrapper>> m_UserContext;
    std::unique_ptr<StateObserver<ServerContextWrapper>> m_ServerContext;
    std::unique_ptr<StateObserver<ToolContextWrapper>> m_ToolContext;
    std::unique_ptr<StateObserver<ClientInfo>> m_ClientInfo;
    std::unique_ptr<StateObserver<SdkSessionInfo>> m_SessionInfo;
    std::shared_ptr<FactsApi::Client> m_Api;
    PackUploadQueue<FactPack> m_PacksQueue;
    std::atomic<bool> m_ForceFlushOnError = true;
    Engine::SubscriptionId m_OnLog{};
    Engine::SubscriptionId m_OnLogContext{};
    Engine::SubscriptionId m_OnUser{};
    Engine::SubscriptionId m_OnServer{};
    Engine::SubscriptionId m_OnTool{};
    std::unique_ptr<FactWriter> m_FactWriter;  // last: its thread stops before the rest goes
};

}  // namespace Kavrin
