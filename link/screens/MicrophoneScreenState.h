#pragma once

#include <array>
#include <memory>
#include <string>

#include "app/game/GameState.h"
#include "engine/core/math/Color.h"
#include "link/screens/zr2025/PingManager.h"

namespace Engine {
class CanvasGroup;
class Image;
class Text;
}  // namespace Engine

namespace Quorvel::LiteNetNetworking {
class LiteNetClient;
}

namespace QBGame {

class AudioData;
class LiteNetGameClient;

/// The phone as the console's microphone. While it is on the game machine it keeps the recorder running and hands
/// every captured block to the console client as long as the link is up; it shows the voice's level, the player it
/// sings for, and one of four displays: playing, unassigned, unavailable and disconnected. When the link is lost or
/// the app resumes, it calls the automatic connection over itself; a pause drops the link. Once it goes back, which
/// closes the link, it looks for the console no more.
///
/// The blocks arrive on the mixer thread (`OnNewAudioData`); everything else runs on the main thread.
class MicrophoneScreenState : public GameState {
public:
    enum class EMicroDisplayMode { Playing, Unassigned, Unavailable, Disconnected, Count };

    MicrophoneScreenState();

    void Enter() override;
    void Exit() override;
    void Update() override;
    void FrontUpdate() override;
    bool OnUIButton(Engine::Button& button) override;
    void Back(Action done) override;
    void ReceiveData(const ZADidaz::ReferenceKey& reference, const ZADidaz::ArrayList& args) override;

    /// Whether this edition's screen wants the recorder running. Setting the value it has does nothing.
    static bool IsRecording(Engine::Edition edition);
    static void SetIsRecording(Engine::Edition edition, bool recording);
    static void StartRecording(Engine::Edition edition);
    static void StopRecording(Engine::Edition edition);
    /// The mean square of the last block sent; 0 once recording stops.
    static float Energy(Engine::Edition edition);
    /// Mixer thread. Sends the block while the link is up, and otherwise asks the main thread to stop recording.
    static void OnNewAudioData(Engine::Edition edition, AudioData block);

    /// False while the disconnected display is shown.
    bool IsConnected() const { return m_DisplayMode != EMicroDisplayMode::Disconnected; }
    EMicroDisplayMode DisplayMode() const { return m_DisplayMode; }
    EMicroDisplayMode GetDisplayMode() const;
    void UpdateDisplayMode();
    void TryReconnection();
    void UpdatePing(int ping);
    void OnNetworkQualityChanged(PingManager::ENetworkQuality quality);

protected:
    void OnPrefabLoaded(const std::string& name) override;
    void BackToFront() override;

private:
    void OnAssign(const std::string& label, const Engine::Color& color);
    void OnUnassign();
    void OnPause(bool paused);
    void RequestReconnection();
    void PlayHomeButtonAnimation();
    /// Nothing was noted to go back to, and no screen lies under this one.
    bool HasNoWayBack() const;
    /// Reloads the menu onto Home, then calls `done`.
    void BackToHome(Action done);
    void UpdateNetworkBadge();
    void Subscribe();
    void Unsubscribe();
    Engine::GameObject* DisplayOf(EMicroDisplayMode mode) const;

    Engine::Ref<Engine::Image> m_SoundIndicatorFill;
    Engine::Ref<Quorvel::LiteNetNetworking::LiteNetClient> m_LiteNetClient;
    Engine::Ref<LiteNetGameClient> m_LiteNetGameClient;
    std::array<Engine::Ref<Engine::GameObject>, static_cast<std::size_t>(EMicroDisplayMode::Count)> m_Displays;
    Engine::Ref<Engine::Text> m_MicrophoneDisconnectedText;
    Engine::Ref<Engine::Text> m_PingText;
    Engine::Ref<Engine::CanvasGroup> m_BadNetworkQuality;
    PingManager::ENetworkQuality m_CurrentQuality = PingManager::ENetworkQuality::Correct;
    float m_NetworkQualityTime = 0.0f;
    float m_NetworkQualityVisibility = 0.0f;
    /// The ping and the badge as a group, seen while the link is up whichever display shows (2025).
    Engine::Ref<Engine::CanvasGroup> m_LinkStatus;
    float m_LinkStatusVisibility = 1.0f;
    Engine::Ref<Engine::GameObject> m_RetryButton;
    Engine::Ref<Engine::GameObject> m_SoundIndicator;
    Engine::Ref<Engine::GameObject> m_MobileCheckMark;
    bool m_IsDisconnected = false;
    /// Set by going back, which closes the link for good: no reconnection starts after it.
    bool m_IsLeaving = false;
    /// The link was lost while a reconnection still covered this screen: the next one comes once it is in front.
    bool m_IsReconnectionWanted = false;
    Engine::Ref<Engine::Text> m_UserNameText;
    EMicroDisplayMode m_DisplayMode = EMicroDisplayMode::Count;
    Engine::Ref<Engine::GameObject> m_HomeButton;
};

}  // namespace QBGame
