#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/ui/graphics/Text.h"

namespace Gallery {

/// Checks the internet and signs the gallery in to the backend as the phone, as the app does once the console has
/// linked it, and starts the scene's progress screen on the game manager's stack when the player's save has arrived;
/// when the sign-in fails it starts the screen with the save on this phone. It refreshes the input layer every frame,
/// which the app does not, so that the screen's keys work. Main thread only.
class ProgressDemo : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<ProgressDemo>& type);

    /// Renders the favourite-mode tiles below `root` with the catalogue's songs, best medals first, as the player
    /// recap does.
    static void RenderTiles(Engine::GameObject& root);

protected:
    void Start() override;
    void Update() override;

private:
    /// Checks the internet first, so that an offline gallery asks the backend for nothing.
    Engine::Routine Connect();
    Engine::Routine StartWithSeasons();
    void StartScreen(bool signedIn);
    void CloseErrorsOnTheirButton();

    Engine::Ref<Engine::Behaviour> m_Screen;
    /// Also fetches the showtime windows, which no screen of the app asks for.
    bool m_HappyHours = false;
    /// Signed in, the 2025 platform user reads as signed in without restriction, which nothing on the phone sets and
    /// the leaderboard recap asks for.
    bool m_Unrestricted = false;
    Engine::Ref<Engine::Text> m_Status;
    Engine::Ref<Engine::GameObject> m_Offline;  // what the page says when it shows nothing offline
    bool m_Started = false;
};

}  // namespace Gallery
