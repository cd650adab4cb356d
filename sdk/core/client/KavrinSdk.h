#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/object/Event.h"
#include "sdk/core/channels/ChannelManager.h"
#include "sdk/core/channels/ConnectionManager.h"
#include "sdk/core/client/ComponentMessager.h"
#include "sdk/core/client/IKavrinSdkComponent.h"
#include "sdk/core/helpers/ErrorCodes.h"
#include "sdk/core/helpers/KavrinSdkException.h"
#include "sdk/core/helpers/TypeNames.h"
#include "sdk/core/logs/InternalLogger.h"
#include "sdk/core/states/SdkStates.h"
#include "sdk/core/states/StateResolver.h"

namespace Kavrin {

/// The one object through which a host uses the online services. It owns what the components share (the registry of
/// components, the shared states, the channels, the messager and the logger), hands it to each component when it
/// registers it, runs their background work from Update, and unregisters them in priority order when it is disposed.
///
/// It starts no thread. The host calls Update regularly (once a frame, say) and runs Scheduler::RunPending on the
/// thread where the client's operations are to continue. Operations that wait return tasks that carry their errors.
class KavrinSdk {
public:
    static constexpr const char* ClassName = "KavrinSdk";

    /// Keeps the host's settings record itself. A null one throws std::invalid_argument naming "settings".
    explicit KavrinSdk(std::shared_ptr<KavrinSdkSettings> settings,
                       std::shared_ptr<IKavrinSdkLogger> debugLogger = nullptr);
    KavrinSdk(const KavrinSdk&) = delete;
    KavrinSdk& operator=(const KavrinSdk&) = delete;
    /// Disposes first when the host has not.
    ~KavrinSdk();

    OnlineState State() const;
    bool IsNetworkSuspended() const;
    /// Raised after every change of the shared SdkState, on the thread that made it.
    Engine::Event<const SdkState&> OnStateChanged;

    /// One background pass over the components, each awaited before the next. A call while a pass runs is done at once.
    Task<void> Update();
    void DisableNetworkInBackground(bool value);
    void AddEndpoint(const std::string& name, const Uri& uri);

    /// The component of type T, registered first unless components are handled manually (then 123).
    template <class T>
    std::shared_ptr<T> Call();
    template <class T>
    bool IsComponentRegistered() const;
    template <class T>
    Task<std::shared_ptr<IKavrinSdkComponent>> RegisterComponent();
    template <class T>
    Task<void> UnregisterComponent();

    /// Unregisters the components, lowest dispose priority first, then shuts the channels down. Final.
    Task<void> DisposeAsync();

    /// The shared objects, for hosts and tests that look inside.
    const std::shared_ptr<StateResolver>& States() const { return m_StateResolver; }
    const std::shared_ptr<ComponentMessager>& Messager() const { return m_Messager; }
    const std::shared_ptr<ChannelManager>& Channels() const { return m_ChannelManager; }
    const std::shared_ptr<InternalLogger>& Logger() const { return m_Logger; }

private:
    using Entry = std::pair<std::type_index, std::shared_ptr<IKavrinSdkComponent>>;

    void DisposeCheck() const;
    std::shared_ptr<IKavrinSdkComponent> Find(std::type_index type) const;
    std::vector<Entry> Components() const;
    void Remove(std::type_index type);
    Task<std::shared_ptr<IKavrinSdkComponent>> AddAndRegister(std::type_index type, std::string shortName,
                                                              std::shared_ptr<IKavrinSdkComponent> component);
    Task<void> Unregister(std::shared_ptr<IKavrinSdkComponent> component);
    Task<void> HandleComponentMessage(ComponentMessage message);
    void SdkStateUpdated(const std::shared_ptr<SdkState>& oldState, const std::shared_ptr<SdkState>& newState);

    std::atomic<bool> m_IsDisposed = false;
    std::shared_ptr<KavrinSdkSettings> m_Settings;
    std::shared_ptr<InternalLogger> m_Logger = std::make_shared<InternalLogger>();
    std::shared_ptr<IKavrinSdkLogger> m_DebugLogger;
    std::shared_ptr<ChannelManager> m_ChannelManager;
    std::shared_ptr<ConnectionManager> m_ConnectionManager;
    std::shared_ptr<ComponentMessager> m_Messager = std::make_shared<ComponentMessager>();
    std::shared_ptr<StateResolver> m_StateResolver = std::make_shared<StateResolver>();
    std::unique_ptr<StateObserver<SdkState>> m_SdkState;
    mutable std::mutex m_ComponentsMutex;
    std::vector<Entry> m_Components;  // in the order they were added
    std::atomic<int> m_RunningUpdates = 0;
};

template <class T>
std::shared_ptr<T> KavrinSdk::Call() {
    DisposeCheck();
    if (!m_Settings) {
        throw KavrinSdkException(ErrorCodes::SdkNotInitialized, "Error: SDK isn't initialized");
    }
    if (auto component = Find(typeid(T))) {
        return std::static_pointer_cast<T>(component);
    }
    if (m_Settings->ManualComponentsHandling) {
        throw KavrinSdkException(ErrorCodes::SdkInvalidState,
                                 "Component '" + ShortTypeName<T>() +
                                     "' isn't registered. Register it manually or enable auto registration in SDK "
                                     "settings.");
    }
    return std::static_pointer_cast<T>(RegisterComponent<T>().Wait());
}

template <class T>
bool KavrinSdk::IsComponentRegistered() const {
    DisposeCheck();
    return Find(typeid(T)) != nullptr;
}

template <class T>
Task<std::shared_ptr<IKavrinSdkComponent>> KavrinSdk::RegisterComponent() {
    DisposeCheck();
    if (auto present = Find(typeid(T))) {
        if (m_Settings->ManualComponentsHandling) {
            throw KavrinSdkException(ErrorCodes::SdkInvalidState,
                                     "Component '" + ShortTypeName<T>() + "' is already registered");
        }
        co_return present;
    }
    auto pending = AddAndRegister(typeid(T), ShortTypeName<T>(), std::make_shared<T>());
    co_await pending;
    // When two registrations of T overlapped, both callers get the one that the registry kept.
    co_return Find(typeid(T));
}

template <class T>
Task<void> KavrinSdk::UnregisterComponent() {
    DisposeCheck();
    if (auto present = Find(typeid(T))) {
        auto pending = Unregister(present);
        co_await pending;
        co_return;
    }
    if (m_Settings->ManualComponentsHandling) {
        throw KavrinSdkException(ErrorCodes::SdkInternalError,
                                 "Component '" + ShortTypeName<T>() + "' isn't registered");
    }
}

}  // namespace Kavrin
