#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/ui/graphics/Text.h"

namespace Engine {
class RuntimeAnimatorController;
}  // namespace Engine

namespace Quorvel {
class Multiplayer;
class PlayfabInstance;
class PlayerAvatarController;
class PlayerAvatarView;
class StageMatchmaking;
class TextureBaker;
}  // namespace Quorvel

namespace Gallery {

/// One round of the online stage, as the phone would play it: signed in to the backend as the linked phone, it asks
/// the matchmaking for a server, lets the stage client join it, sings a score once the song runs, and shows the
/// roster, the stage state, the server clock, the Elo change and, at the podium, the three best singers' avatars.
/// The stand-ins' "stage" commands move the round on. Offline it says so and connects nothing. Main thread only.
class StageRoundDemo : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<StageRoundDemo>& type);

    StageRoundDemo();
    ~StageRoundDemo() override;

    Quorvel::Multiplayer* Client() const;
    /// How many podium places show an avatar.
    int PodiumAvatars() const;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    Engine::Routine Run();
    void SignInWithStatistics(Quorvel::PlayfabInstance& facade);
    void StartMatchmaking(Quorvel::PlayfabInstance& facade);
    void JoinAgain();
    void MakeClient();
    void WriteRoster();
    void ShowPodium();
    void ClearPodium();
    void SetStatus(const std::string& text);

    Engine::Ref<Engine::Text> m_Status;
    Engine::Ref<Engine::Text> m_Stage;
    Engine::Ref<Engine::Text> m_Clock;
    Engine::Ref<Engine::Text> m_Elo;
    Engine::Ref<Engine::Text> m_Hint;  // shown while the podium is empty
    std::vector<Engine::Ref<Engine::Text>> m_Rows;
    std::vector<Engine::Ref<Engine::Text>> m_PodiumNames;
    std::vector<Engine::Ref<Engine::Transform>> m_PodiumPlaces;
    Engine::Ref<Quorvel::PlayerAvatarView> m_Body;  // template
    Engine::Ref<Engine::RuntimeAnimatorController> m_Animations;
    Engine::Ref<Quorvel::TextureBaker> m_Baker;
    int m_Score = 3500;  // what the phone sings in each song

    Engine::Ref<Quorvel::Multiplayer> m_Client;
    std::unique_ptr<Quorvel::StageMatchmaking> m_Matchmaking;
    std::vector<Engine::Ref<Quorvel::PlayerAvatarView>> m_Views;
    std::vector<std::shared_ptr<Quorvel::PlayerAvatarController>> m_Controllers;
    const void* m_ShownPodium = nullptr;  // the looks that the podium shows
    bool m_Sang = false;
    bool m_WasOnStage = false;
    bool m_Dropped = false;      // the link dropped since the phone was last on the stage
    double m_JoinAgainIn = 0.0;  // seconds until a dropped link asks the matchmaking again; 0: not waiting
    bool m_SignInAnswered = false;
};

}  // namespace Gallery
