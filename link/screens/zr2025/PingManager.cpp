/*
 * Keeps a running average of the link's round trips and reports when its quality changes. Update
 * sends a request on a timer; the client's echo comes back through UpdatePing into AddPing, which
 * averages it and raises the events. The instance and both events live in process-wide state, so
 * listeners can subscribe before an instance exists.
 */
#include "link/screens/zr2025/PingManager.h"

#include <numeric>

#include "app/main/Main.h"
#include "app/sheets/SettingsRSD.h"
#include "app/sheets/TimeRSD.h"
#include "engine/core/object/ProcessState.h"
#include "engine/core/time/Time.h"
#include "link/client/LiteNetGameClient.h"
#include "link/client/NetworkController.h"

namespace QBGame {
namespace {

using Quorvel::Network::Client::NetworkController;

const Engine::Registered<PingManager> c_PingManagerType("ZR2025.QBGame.PingManager");

struct PingStatics {
    Engine::Ref<PingManager> instance;
    Engine::Event<int> onPingUpdate;
    Engine::Event<PingManager::ENetworkQuality> onNetworkQualityChanged;
};

PingStatics& Statics() {
    return Engine::ProcessState<PingStatics>();
}

}  // namespace

void PingManager::Describe(Engine::TypeBuilder<PingManager>& type) {
    type.Field("m_PingEnabled", &PingManager::m_PingEnabled);
}

Engine::Ref<PingManager> PingManager::Instance() {
    return Statics().instance;
}

int PingManager::Ping() {
    const Engine::Ref<PingManager> instance = Instance();
    return instance ? instance->m_Ping : 0;
}

void PingManager::UpdatePing(int ping) {
    if (const Engine::Ref<PingManager> instance = Instance()) {
        instance->AddPing(ping);
    }
}

void PingManager::EnablePing(bool enabled) {
    if (const Engine::Ref<PingManager> instance = Instance()) {
        instance->m_PingEnabled = enabled;
    }
}

Engine::Event<int>& PingManager::OnPingUpdate() {
    return Statics().onPingUpdate;
}

Engine::Event<PingManager::ENetworkQuality>& PingManager::OnNetworkQualityChanged() {
    return Statics().onNetworkQualityChanged;
}

void PingManager::Awake() {
    QBBehaviour::Awake();
    // Returning before the subscription matters: echoes go to the one instance through the static
    // UpdatePing, so a second subscriber would count each of them twice.
    if (Main::Version() == EVersion::ZR2024 || Instance()) {
        Engine::Destroy(this);
        return;
    }
    Statics().instance = this;
    // The console client reports every echo; this is where they are averaged.
    LiteNetGameClient::OnPingEchoed().Subscribe(this, [](int ping) { UpdatePing(ping); });
}

void PingManager::OnDestroy() {
    LiteNetGameClient::OnPingEchoed().UnsubscribeAll(this);
    QBBehaviour::OnDestroy();
}

void PingManager::Update() {
    QBBehaviour::Update();
    if (!m_PingEnabled) {
        return;
    }
    // The frame that sends adds no time, and the test is strict. With an interval of 1 s and
    // frames of 0.4 s, the time reaches 1.2 on the third update and the request leaves on the
    // fourth. While disabled, the time stands still.
    if (m_Time > TimeRSD::Instance()->PingInterval) {
        m_Time = 0.0f;
        NetworkController::SendPing(Engine::Edition::ZR2025);
    } else {
        m_Time += Engine::Time::Delta();
    }
}

// Needs PingCountForAverage to be at least 1, so the queue still holds a value at the division.
// With a count of 3 and 40, 50, 60 queued, a 90 pushes out the 40; the sum of 200 gives 66, the
// fraction being dropped.
void PingManager::AddPing(int ping) {
    const auto& settings = *SettingsRSD::Instance();
    m_PingQueue.push_back(ping);
    if (std::ssize(m_PingQueue) > settings.PingCountForAverage) {
        m_PingQueue.pop_front();
    }
    const long long sum = std::accumulate(m_PingQueue.begin(), m_PingQueue.end(), 0LL);
    m_Ping = static_cast<int>(sum / std::ssize(m_PingQueue));
    OnPingUpdate().Raise(m_Ping);

    const ENetworkQuality quality =
        m_Ping > settings.PingThreshold ? ENetworkQuality::Latency : ENetworkQuality::Correct;
    // Only a change is announced, to listeners and to the console. An average equal to the
    // threshold still counts as Correct.
    if (quality != m_Quality) {
        m_Quality = quality;
        OnNetworkQualityChanged().Raise(quality);
        NetworkController::SendNetworkQuality(Engine::Edition::ZR2025, static_cast<int>(quality));
    }
}

}  // namespace QBGame
