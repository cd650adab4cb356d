#pragma once

#include <array>

#include "app/popups/QBPopUp.h"

namespace Engine {
class Image;
}

namespace QBGame {

/// Asks the user to rate the app with one to five stars; a rating at or above the sheet's threshold opens the app's
/// store page and stops further asking. One registered instance per edition. Main thread only.
class RateGamePopUp : public QBPopUp {
public:
    RateGamePopUp();

    /// Shows the registered instance with Validate and Cancel; nothing without one.
    static void PopUp();
    static RateGamePopUp* Instance(Engine::Edition edition = Engine::CreationEdition());

    void Initialize() override;
    void Shutdown() override;
    void Enter() override;
    bool OnUIButton(Engine::Button& button) override;
    void OnPopUpButton(EPopUpButton button) override;

    int Star() const { return m_Star; }

protected:
    void OnPrefabLoaded(const std::string& name) override;

private:
    void RefreshStars();

    int m_Star = 3;
    std::array<Engine::Ref<Engine::Image>, 5> m_Stars;
};

}  // namespace QBGame
