/*
 * Ties the client together: the constructor builds channels, connections, states and messaging,
 * components enter through AddAndRegister, Update drives those with background work, and
 * DisposeAsync takes everything down. The component list is shared between threads under
 * m_ComponentsMutex; passes that wait for components go through a copy, so the lock is not held
 * across a suspension. Two paths lead back into this object: component messages arrive in
 * HandleComponentMessage, and changes of the online state arrive in SdkStateUpdated, which passes
 * them on to listeners.
 */
#include "sdk/core/client/KavrinSdk.h"

#include <algorithm>

#include "sdk/core/channels/KavrinEngineChannel.h"
#include "sdk/core/client/ServiceHelper.h"
#include "sdk/core/helpers/ABackgroundUpdate.h"
#include "sdk/core/helpers/ExceptionText.h"
#include "sdk/core/logs/KavrinConstants.h"

namespace Kavrin {
namespace {

const std::string c_Info = KavrinConstants::InfoCategory(KavrinSdk::ClassName);
const std::string c_Message = KavrinConstants::MessageCategory(KavrinSdk::ClassName);
const std::string c_Error = KavrinConstants::ErrorCategory(KavrinSdk::ClassName);

// Coroutines log through this: g++ 12 mishandles a braced list of arguments that lives across a suspension.
void Write(IKavrinSdkLogger& logger, KavrinLogType type, const std::string& category, const std::string& format,
           LogArgument first = {}, LogArgument second = {}) {
    std::vector<LogArgument> arguments;
    // A null first argument is still passed when there is a second, so that "{1}" keeps its place:
    // (null, x) gives two arguments, (x, null) gives one and (null, null) none.
    if (!first.IsNull() || !second.IsNull()) {
        arguments.push_back(std::move(first));
    }
    if (!second.IsNull()) {
        arguments.push_back(std::move(second));
    }
    logger.Log(type, category, format, arguments);
}

// The state by name, as "OnlineState.Online" in a pack; absent when there is no state.
LogArgument StateArgument(const std::shared_ptr<SdkState>& state) {
    if (!state) {
        return {};
    }
    return LogArgument::Enumeration("OnlineState", OnlineStateName(state->State));
}

}  // namespace

KavrinSdk::KavrinSdk(std::shared_ptr<KavrinSdkSettings> settings, std::shared_ptr<IKavrinSdkLogger> debugLogger)
    : m_Settings(std::move(settings)), m_DebugLogger(std::move(debugLogger)) {
    if (!m_Settings) {
        throw std::invalid_argument("Value cannot be null. (Parameter 'settings')");
    }
    if (m_DebugLogger) {
        // Subscribed before the rest is built, so that the debug logger also gets the lines
        // written during construction.
        m_Logger->OnLog.Subscribe(nullptr, [logger = m_DebugLogger](KavrinLogType type, const std::string& category,
                                                                    const std::string& description,
                                                                    const std::vector<LogArgument>& arguments) {
            logger->Log(type, category, description, arguments);
        });
    }
    m_ChannelManager = std::make_shared<ChannelManager>(
        [](const ChannelCreationData& data) { return std::make_shared<KavrinEngineChannel>(data); }, m_Logger);
    m_ConnectionManager = std::make_shared<ConnectionManager>(m_ChannelManager);
    m_Messager->SetHandler([this](const ComponentMessage& message) { return HandleComponentMessage(message); });

    m_StateResolver->Register(std::make_shared<ClientInfo>(*m_Settings));
    m_StateResolver->Register(std::make_shared<SdkSessionInfo>());
    m_StateResolver->Register(std::make_shared<SdkState>(OnlineState::Offline, false));
    m_SdkState = m_StateResolver->CreateLinkedObserver<SdkState>();
    // The callback uses m_ChannelManager and m_Logger, so it may be subscribed only after both
    // exist.
    m_SdkState->OnStateUpdate.Subscribe(
        nullptr, [this](const std::shared_ptr<SdkState>& oldState, const std::shared_ptr<SdkState>& newState) {
            SdkStateUpdated(oldState, newState);
        });

    ServiceHelper::RegisterServices();
    m_Logger->Log(KavrinLogType::Information, c_Info, "{0} SDK version {1} initialized",
                  {KavrinConstants::Title, ServiceHelper::SdkVersion});
}

KavrinSdk::~KavrinSdk() {
    if (!m_IsDisposed) {
        // Blocks the destroying thread until the components and channels are down. Awaiting
        // DisposeAsync beforehand avoids the wait.
        DisposeAsync().Wait();
    }
    // Components may still share the messager, and its handler holds a bare pointer to this
    // object. Without a handler, a late broadcast completes at once instead of reaching a
    // destroyed client.
    m_Messager->SetHandler({});
}

OnlineState KavrinSdk::State() const {
    const auto state = m_SdkState->State();
    return state ? state->State : OnlineState::Offline;
}

bool KavrinSdk::IsNetworkSuspended() const {
    const auto state = m_SdkState->State();
    return state && state->Suspended;
}

void KavrinSdk::DisposeCheck() const {
    if (m_IsDisposed) {
        throw ObjectDisposedError("SDK");
    }
}

// Compares with the exact type used as the key at registration; a base class of that type does not
// match. Null means not registered.
std::shared_ptr<IKavrinSdkComponent> KavrinSdk::Find(std::type_index type) const {
    const std::scoped_lock lock(m_ComponentsMutex);
    for (const auto& [key, component] : m_Components) {
        if (key == type) {
            return component;
        }
    }
    return nullptr;
}

// The copy shares ownership of the components, so one that is removed meanwhile stays alive until
// the reader has finished with the list.
std::vector<KavrinSdk::Entry> KavrinSdk::Components() const {
    const std::scoped_lock lock(m_ComponentsMutex);
    return m_Components;
}

void KavrinSdk::Remove(std::type_index type) {
    const std::scoped_lock lock(m_ComponentsMutex);
    std::erase_if(m_Components, [&](const Entry& entry) { return entry.first == type; });
}

Task<void> KavrinSdk::Update() {
    // The increment is also the test: the first call gets 1 and runs the pass, and calls that
    // arrive while it waits get 2, 3 and so on and return at once. They do not count down again;
    // EndOfPass, created only by the running pass, sets the counter back to 0 however many were
    // turned away.
    if (++m_RunningUpdates >= 2) {
        co_return;
    }
    // Every way out of the pass, an error included, lets the next Update run one.
    struct EndOfPass {
        ~EndOfPass() { counter = 0; }
        std::atomic<int>& counter;
    } end{m_RunningUpdates};

    for (const auto& [type, component] : Components()) {
        auto* background = dynamic_cast<IBackgroundUpdate*>(component.get());
        if (background == nullptr) {
            continue;
        }
        std::exception_ptr failure;
        try {
            auto pending = background->Update();
            co_await pending;
        } catch (...) {
            failure = std::current_exception();
        }
        // A component that fails loses only its own update; the loop goes on with the next one.
        if (failure) {
            Write(*m_Logger, KavrinLogType::Error, c_Error + "/Update/" + ShortTypeName(typeid(*component)), "{0}",
                  ExceptionText::ErrorMessage(failure));
        }
    }
}

void KavrinSdk::DisableNetworkInBackground(bool value) {
    DisposeCheck();
    // Carries the current online state over, so that only the suspended flag changes.
    m_SdkState->Update(std::make_shared<SdkState>(State(), value));
}

void KavrinSdk::AddEndpoint(const std::string& name, const Uri& uri) {
    DisposeCheck();
    m_ChannelManager->AddEndpoint(name, uri);
}

// Register is awaited before the component enters the list, so Find and Update do not meet one
// that is half registered, and one whose Register fails is not listed. The failure is wrapped,
// with the original kept as the inner exception.
Task<std::shared_ptr<IKavrinSdkComponent>> KavrinSdk::AddAndRegister(std::type_index type, std::string shortName,
                                                                     std::shared_ptr<IKavrinSdkComponent> component) {
    std::exception_ptr failure;
    try {
        auto pending = component->Register({m_ConnectionManager, m_Messager, m_StateResolver, m_Logger});
        co_await pending;
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        throw KavrinSdkException(
            ErrorCodes::SdkInternalError,
            "Failed to register '" + shortName + "' component, check inner exception for more info", failure);
    }
    {
        const std::scoped_lock lock(m_ComponentsMutex);
        // Tested under the same lock as the insertion, because another registration of this type
        // may have finished during the wait. This keeps the list at one entry for each type.
        const bool present = std::any_of(m_Components.begin(), m_Components.end(),
                                         [&](const Entry& entry) { return entry.first == type; });
        if (!present) {
            m_Components.emplace_back(type, component);
        }
    }
    Write(*m_Logger, KavrinLogType::Message, c_Message, "Registered component: {0}", shortName);
    co_return component;
}

// The pointer is taken by value, so the component lives until the end of this coroutine even after
// the list has dropped it.
Task<void> KavrinSdk::Unregister(std::shared_ptr<IKavrinSdkComponent> component) {
    const std::type_index type = typeid(*component);
    const std::string name = ShortTypeName(typeid(*component));
    Write(*m_Logger, KavrinLogType::Message, c_Message, "Unregistering component: {0}", name);
    std::exception_ptr failure;
    try {
        auto pending = component->Unregister();
        co_await pending;
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        Write(*m_Logger, KavrinLogType::Error, c_Error, "Failed to unregister component: {0}, {1}", name,
              ExceptionText::ErrorMessage(failure));
    }
    // Reached after a failure too: during disposal a component that cannot unregister is logged
    // and dropped, and the next one gets its turn.
    Remove(type);
}

Task<void> KavrinSdk::DisposeAsync() {
    if (m_IsDisposed) {
        co_return;
    }
    // Sets the flag on every way out from here, an exception included, so the destructor does not
    // start the teardown again. As it is set only at the end, DisposeCheck still passes while
    // components unregister.
    struct MarkDisposed {
        ~MarkDisposed() { flag = true; }
        std::atomic<bool>& flag;
    } mark{m_IsDisposed};

    Write(*m_Logger, KavrinLogType::Message, c_Message, "Disposing SDK client...");
    std::vector<Entry> order = Components();
    // The sort is stable, so components of equal priority go in the order of the list: priorities
    // 255, 0, 240, 0 become the two zeros as they were listed, then 240, then 255.
    std::stable_sort(order.begin(), order.end(), [](const Entry& a, const Entry& b) {
        return a.second->GetDisposePriority() < b.second->GetDisposePriority();
    });
    for (const auto& [type, component] : order) {
        auto pending = Unregister(component);
        co_await pending;
    }
    // Channels are shut down after the components, whose Unregister may still want to make calls.
    auto pending = m_ChannelManager->ShutdownChannels();
    co_await pending;
    m_ConnectionManager.reset();
    Write(*m_Logger, KavrinLogType::Message, c_Message, "SDK client disposed");
}

// The message is taken by value because the handler receives only a reference: the coroutine needs
// its own copy of the elements across the waits.
Task<void> KavrinSdk::HandleComponentMessage(ComponentMessage message) {
    if (!message.Args) {
        co_return;
    }
    if (message.Message == MessageType::RegisterComponent) {
        for (const auto& element : *message.Args) {
            try {
                // A class already in the registry gets no second instance, as RegisterComponent makes none.
                if (!element.Make || Find(element.Type) != nullptr) {
                    continue;
                }
                const auto component = element.Make();
                if (!component) {
                    continue;
                }
                auto pending = AddAndRegister(element.Type, ShortTypeName(typeid(*component)), component);
                co_await pending;
            } catch (...) {
                // One element that cannot be registered does not stop the others.
            }
        }
    } else if (message.Message == MessageType::UnregisterComponent) {
        for (const auto& element : *message.Args) {
            if (!element.Make) {
                // Registration skips an element without a maker, but here it ends the task with an
                // error. Elements before it have already been handled, and those after it are left
                // alone.
                throw std::invalid_argument("Value cannot be null. (Parameter 'type')");
            }
            const auto component = Find(element.Type);
            if (!component) {
                continue;
            }
            try {
                // Calls the component directly rather than through this class's Unregister, which
                // removes it after a failure as well. Here an exception skips Remove.
                auto pending = component->Unregister();
                co_await pending;
                Remove(element.Type);
                Write(*m_Logger, KavrinLogType::Message, c_Message, "Unregistered by requested: {0}",
                      ShortTypeName(typeid(*component)));
            } catch (...) {
                // The component stays registered.
            }
        }
    }
}

void KavrinSdk::SdkStateUpdated(const std::shared_ptr<SdkState>& oldState, const std::shared_ptr<SdkState>& newState) {
    m_Logger->Log(KavrinLogType::Information, c_Info, "State change: {0} -> {1}",
                  {StateArgument(oldState), StateArgument(newState)});
    if (newState && newState->State == OnlineState::Offline) {
        // Comes before OnStateChanged, so that listeners learn of the offline state after the
        // token has been emptied; KavrinEngineCaller sends no authorization header for an empty
        // token. The test looks at the new state alone, so a change of just the suspended flag
        // while offline passes here too.
        m_ChannelManager->UpdateToken(std::string());
    }
    if (newState) {
        OnStateChanged.Raise(*newState);
    }
}

}  // namespace Kavrin
