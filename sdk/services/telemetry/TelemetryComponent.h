#pragma once

#include <atomic>
#include <memory>
#include <optional>
#include <string>

#include "sdk/core/client/IKavrinSdkComponent.h"
#include "sdk/core/collections/PackUploadQueue.h"
#include "sdk/core/helpers/ABackgroundUpdate.h"
#include "sdk/core/states/SdkStates.h"
#include "sdk/services/telemetry/TelemetryApi.h"
#include "sdk/services/telemetry/TelemetryEventWriter.h"

namespace Kavrin {

/// Takes telemetry events from any thread, has its writer pack them, and sends the oldest queued pack at each
/// background update while the client is online and not suspended: for the signed-in user, else for the server; a
/// pack for which no identity exists is dropped. A failed send keeps its pack at the head of the queue, unless
/// ForceFlushOnError. Unregistered late (240): the queued packs and the writer's last one are sent then.
class TelemetryComponent : public ABackgroundUpdate, public IKavrinSdkComponent {
public:
    static constexpr int EventsBufferSizeBytes = 2000000;
    static constexpr int EventsBufferTimeoutSeconds = 15;

    Task<void> Register(const ComponentContext& context) override;
    int GetDisposePriority() const override { return DisposePriority::Telemetry; }
    Task<void> Unregister() override;

    /// False, with an error line, when the event cannot be made (an absent type or data). Sends nothing itself.
    bool SubmitEvent(std::optional<std::string> eventType, int eventVersion, std::optional<std::string> eventData);

    bool ForceFlushOnError() const { return m_ForceFlushOnError; }
    void SetForceFlushOnError(bool value) { m_ForceFlushOnError = value; }
    std::size_t QueuedPacks() const;

protected:
    bool IsBackgroundUpdateReady() override;
    Task<void> BackgroundUpdate() override;

private:
    void CheckApi(bool ignoreState);
    /// The oldest pack, or with `all` every queued pack until one fails.
    Task<void> CheckAndSend(bool all = false);
    Task<void> Send(const TelemetryPack& pack);
    void LogError(const std::string& suffix, const std::string& format, const std::vector<LogArgument>& arguments);

    std::shared_ptr<TelemetryApi::Client> m_Api;
    std::shared_ptr<IKavrinSdkLogger> m_Logger;
    std::unique_ptr<StateObserver<SdkState>> m_SdkState;
    std::unique_ptr<StateObserver<SdkSessionInfo>> m_SessionInfo;
    std::unique_ptr<StateObserver<UserContextWrapper>> m_UserContext;
    std::unique_ptr<StateObserver<ServerContextWrapper>> m_ServerContext;
    std::unique_ptr<StateObserver<ToolContextWrapper>> m_ToolContext;
    std::shared_ptr<IConnectionManager> m_ConnectionManager;
    PackUploadQueue<TelemetryPack> m_PacksQueue;
    std::atomic<bool> m_ForceFlushOnError = false;
    std::unique_ptr<TelemetryEventWriter> m_EventWriter;  // last: its thread stops before the rest goes
};

}  // namespace Kavrin
