/*
 * Forwards static calls to the implementation held for each edition and passes that
 * implementation's events back out. Calls travel down through `Instance`, or through a `MixerCall`
 * for the two entry points that the mixer's thread may use. Events travel up through the relays
 * that `RegisterCallbacks` sets up. `SetInstance` has to run before `RegisterCallbacks`, because
 * the relays attach to the implementation in place at that moment.
 */
#include "link/client/NetworkController.h"

#include <fmt/format.h>

#include <atomic>
#include <thread>

#include "app/save/DeviceId.h"
#include "engine/core/log/Log.h"
#include "engine/core/object/ProcessState.h"
#include "link/client/LiteNetGameClient.h"
#include "link/entity/MaskedSecret.h"

namespace Quorvel::Network::Client {
namespace {

// Subscribers attach to `Events` in this record, not to the implementation, so their subscriptions
// do not depend on which implementation is in place.
struct ControllerStatics {
    Engine::Ref<NetworkController> s_Instance;
    NetworkController::Notifications Events;
    std::optional<Engine::Owner> Relays;  // owns the subscriptions on the implementation

    // The mixer's thread reads the implementation without a lock. A replacement waits until no call of that thread is
    // under way, and a call that begins meanwhile does without the implementation.
    std::atomic<int> MixerCalls = 0;
    // Works as a pair with `MixerCalls`. The mixer raises the count and then reads this flag;
    // `SetInstance` sets this flag and then reads the count. In the default sequentially
    // consistent order at least one side sees the other. Swapping either pair, or using a weaker
    // memory order, could let the handle be read while it is being written.
    std::atomic<bool> Replacing = false;
    Engine::Ref<QBGame::INetworkController> s_InstanceSpecific;
};

/// One call that may come from the mixer's thread. It never waits.
class MixerCall {
public:
    explicit MixerCall(ControllerStatics& statics) : m_Statics(statics) {
        ++m_Statics.MixerCalls;
        // When a replacement is under way the pointer stays null, and the caller takes the same
        // path as with no implementation.
        if (!m_Statics.Replacing) {
            m_Instance = m_Statics.s_InstanceSpecific;
        }
    }
    // A copy would lower the count twice after raising it once, and `SetInstance` could then stop
    // waiting too early.
    MixerCall(const MixerCall&) = delete;
    MixerCall& operator=(const MixerCall&) = delete;
    // The count falls when the object leaves scope, so callers keep it in a named local until the
    // forwarded call has returned.
    ~MixerCall() { --m_Statics.MixerCalls; }

    QBGame::INetworkController* Instance() const { return m_Instance; }

private:
    ControllerStatics& m_Statics;
    QBGame::INetworkController* m_Instance = nullptr;
};

const Engine::Registered<NetworkController> c_NetworkControllerType;

ControllerStatics& ControllerOf(Engine::Edition edition) {
    return Engine::ProcessState<Engine::PerEdition<ControllerStatics>>()[edition];
}

template <class... Args>
void Relay(const Engine::Owner& owner, Engine::Event<Args...>& from, Engine::Event<Args...>& to) {
    // The lambda holds `to` by reference. That works because the target lies in the same record as
    // `Relays` and is declared before it, so it is destroyed after the subscriptions.
    from.Subscribe(&owner, [&to](Args... args) { to.Raise(args...); });
}

}  // namespace

NetworkController::Notifications& NetworkController::Events(Edition edition) {
    return ControllerOf(edition).Events;
}

QBGame::INetworkController* NetworkController::Instance(Edition edition) {
    return ControllerOf(edition).s_InstanceSpecific;
}

// Must not be reached from inside a `MixerCall`, since the loop would then wait for its own caller
// forever. The relays are not moved to the new implementation; that takes a call of
// `RegisterCallbacks`.
void NetworkController::SetInstance(Edition edition, QBGame::INetworkController* instance) {
    ControllerStatics& statics = ControllerOf(edition);
    statics.Replacing = true;
    // Calls that begin during this wait see the flag and leave without the implementation, so the
    // count can drain.
    while (statics.MixerCalls > 0) {
        std::this_thread::yield();
    }
    statics.s_InstanceSpecific = instance;
    // Cleared after the handle is written, so a mixer call that finds the flag down reads the
    // finished handle.
    statics.Replacing = false;
}

void NetworkController::RegisterCallbacks(Edition edition) {
    QBGame::INetworkController* instance = Instance(edition);
    // Without an implementation, relays set up earlier stay as they are.
    if (!instance) {
        return;
    }
    // `emplace` first destroys the previous owner, so registering again replaces the relays and
    // events do not arrive twice.
    const Engine::Owner& owner = ControllerOf(edition).Relays.emplace();
    Notifications& events = Events(edition);
    Relay(owner, instance->OnAssignMessage, events.OnAssignMessage);
    Relay(owner, instance->OnConnectionStateChanged, events.OnConnectionStateChanged);
    Relay(owner, instance->OnDiscoveryCompleted, events.OnDiscoveryCompleted);
    Relay(owner, instance->OnMessageReceived, events.OnMessageReceived);
    Relay(owner, instance->OnMicrophoneOffReceived, events.OnMicrophoneOffReceived);
    Relay(owner, instance->OnMicrophoneOnReceived, events.OnMicrophoneOnReceived);
    Relay(owner, instance->OnPresenceUpdated, events.OnPresenceUpdated);
    Relay(owner, instance->OnTitleStateChanged, events.OnTitleStateChanged);
    // The one relay whose two names differ: the float event reaches subscribers as the calibration
    // event.
    Relay(owner, instance->OnFloatReceived, events.OnCalibrationReceived);
}

// Does nothing when no relays are set, so it may be called repeatedly.
void NetworkController::UnregisterCallbacks(Edition edition) {
    ControllerOf(edition).Relays.reset();
}

// Also reports `NotInitialized` for the short time in which an implementation is being replaced.
QBGame::ConnectionState NetworkController::ConnectionState(Edition edition) {
    const MixerCall call(ControllerOf(edition));
    const auto* instance = call.Instance();
    return instance ? instance->ConnectionState() : QBGame::ConnectionState::NotInitialized;
}

const QBGame::TitleStateDescription* NetworkController::CurrentTitle(Edition edition) {
    const auto* instance = Instance(edition);
    return instance ? instance->CurrentTitle() : nullptr;
}

const QBGame::IConsole* NetworkController::PairedConsole(Edition edition) {
    const auto* instance = Instance(edition);
    return instance ? instance->PairedConsole() : nullptr;
}

// Zero is ambiguous: it stands for no implementation, and `LiteNetGameClient` also starts out with
// it before a latency is known.
float NetworkController::GetLatency(Edition edition) {
    const auto* instance = Instance(edition);
    return instance ? instance->Latency() : 0.0f;
}

void NetworkController::Initialize(Edition edition, const QBGame::AuthorizedTitles& authorizedTitles) {
    if (auto* instance = Instance(edition)) {
        instance->Initialize(authorizedTitles);
    }
}

void NetworkController::Discover(Edition edition) {
    if (auto* instance = Instance(edition)) {
        instance->Discover();
    }
}

void NetworkController::ResetDiscovery(Edition edition) {
    if (auto* instance = Instance(edition)) {
        instance->ResetDiscovery();
    }
}

void NetworkController::Cancel(Edition edition) {
    if (auto* instance = Instance(edition)) {
        instance->Cancel();
    }
}

void NetworkController::ConnectToConsole(Edition edition, const QBGame::IConsole& console) {
    if (auto* instance = Instance(edition)) {
        instance->ConnectToConsole(console);
    }
}

void NetworkController::ConnectToConsole(Edition edition, const Companion::App::CompanionConnectResponse& response) {
    if (auto* instance = Instance(edition)) {
        instance->ConnectToConsole(response);
    }
}

void NetworkController::Disconnect(Edition edition) {
    if (auto* instance = Instance(edition)) {
        instance->Disconnect();
    }
}

// Without an implementation, or during a replacement, the window is dropped and not queued, and
// `samples` is left untouched.
void NetworkController::SendAudioData(Edition edition, QBGame::AudioData& samples) {
    const MixerCall call(ControllerOf(edition));
    if (auto* instance = call.Instance()) {
        instance->SendAudioData(samples);
    }
}

void NetworkController::SendMessage(Edition edition, const QBGame::NetworkMsg& message) {
    if (auto* instance = Instance(edition)) {
        instance->SendMessage(message);
    }
}

void NetworkController::SendMessageImmediately(Edition edition, const QBGame::NetworkMsg& message) {
    if (auto* instance = Instance(edition)) {
        instance->SendMessageImmediately(message);
    }
}

void NetworkController::SendPing(Edition edition) {
    if (auto* instance = Instance(edition)) {
        instance->SendPingRequest();
    }
}

void NetworkController::SendNetworkQuality(Edition edition, int quality) {
    if (auto* instance = Instance(edition)) {
        instance->SendNetworkQualityInternal(quality);
    }
}

void NetworkController::SendDeviceID(Edition edition, QBGame::NetworkMessageType messageType) {
    const Engine::DeviceProfile& device = Engine::Device::Profile();
    // The log gets the mask where the id would stand. The line is written before the check below,
    // so it does not prove that anything was sent.
    Engine::Log::Info(fmt::format("SendDeviceID - deviceID: {0}, device: {1}, os: {2}",
                                  LiteNetNetworking::c_MaskedSecret, device.Model, device.OperatingSystem));
    if (auto* instance = Instance(edition)) {
        instance->SendDeviceID(QBGame::NetworkMsg(messageType), QBGame::EMobileDeviceType::Android, QBGame::DeviceId(),
                               device.Model, device.OperatingSystem);
    }
}

void NetworkController::Awake() {
    ControllerOf(GetEdition()).s_Instance = this;
    // This order matters: registering first would attach the relays to the previous
    // implementation, or to none.
    SetInstance(GetEdition(), QBGame::LiteNetGameClient::Instance(GetEdition()).Get());
    RegisterCallbacks(GetEdition());
}

void NetworkController::OnDestroy() {
    // If a newer component has taken over the edition, the relays are its own and must survive the
    // end of this one. The implementation's handle is not cleared in either case.
    if (ControllerOf(GetEdition()).s_Instance == this) {
        UnregisterCallbacks(GetEdition());
    }
}

}  // namespace Quorvel::Network::Client
