#pragma once

#include <string>

#include "engine/ui/graphics/Text.h"
#include "game/popups/LayerPopUp.h"
#include "game/screens/stack/GameManager.h"

namespace Gallery {

/// The layer stack of a pop-up scene, as the app's game manager keeps it: the calling screen lies at the bottom, and
/// the pop-up opens over it through `LayerPopUp::Open` when the scene starts, so that its own buttons close it
/// through the stack. Once closed, the caller puts the pop-up away, `answer` tells how it was closed, and `OpenPopUp`
/// opens it again. Main thread only.
class PopUpStack : public Quorvel::GameManager {
public:
    static void Describe(Engine::TypeBuilder<PopUpStack>& type);

    void OpenPopUp();

    /// Scene navigation is the application's: a scene of the gallery has none.
    Engine::Routine GoToAsync(std::string sceneName) override;

protected:
    void Awake() override;
    void Start() override;

private:
    void OnClosed(bool validated);

    Engine::Ref<Quorvel::ScreenBehaviour> m_Caller;
    Engine::Ref<Quorvel::LayerPopUp> m_PopUp;
    Engine::Ref<Engine::Text> m_Answer;
    std::string m_Validated;  // what `answer` says when the pop-up was confirmed
    std::string m_Declined;   // and when it was not
};

}  // namespace Gallery
