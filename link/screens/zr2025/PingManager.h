#pragma once

#include <deque>

#include "engine/core/object/Event.h"
#include "framework/object/QBBehaviour.h"

namespace QBGame {

/// Measures the link's quality in the 2025 edition: it asks the console for a ping every `PingInterval` seconds,
/// averages the last `PingCountForAverage` round trips, and tells the screen and the console when the average crosses
/// `PingThreshold`. One instance, placed with the scene content; a second one, or one in the 2024 edition, removes
/// itself. Main thread only.
class PingManager : public ZADidaz::QBBehaviour {
public:
    enum class ENetworkQuality { Correct, Latency, Jitter, Count };

    static void Describe(Engine::TypeBuilder<PingManager>& type);

    /// Null while there is none.
    static Engine::Ref<PingManager> Instance();
    /// 0 without an instance.
    static int Ping();
    /// A round trip in milliseconds; ignored without an instance.
    static void UpdatePing(int ping);
    static void EnablePing(bool enabled);

    /// With every new average, in milliseconds.
    static Engine::Event<int>& OnPingUpdate();
    static Engine::Event<ENetworkQuality>& OnNetworkQualityChanged();

    int GetPing() const { return m_Ping; }
    ENetworkQuality Quality() const { return m_Quality; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void AddPing(int ping);

    float m_Time = 0.0f;  // scaled seconds since the last request
    int m_Ping = 0;
    std::deque<int> m_PingQueue;
    ENetworkQuality m_Quality = ENetworkQuality::Correct;
    bool m_PingEnabled = true;
};

}  // namespace QBGame
