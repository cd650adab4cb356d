#pragma once

#include <string>
#include <string_view>

#include "engine/core/object/Edition.h"
#include "framework/object/QBObject.h"

namespace QBGame::Services {

/// The app's one entry for game events: tutorial, level, advertisement, skin and custom events. This build sends them
/// to no analytics service; each is a line under the log type "QBAnalytics", and a level event with a game mode adds a
/// custom event made from the mode. The edition's start adds one to the application object; each edition has its own
/// initialised flag. Main thread only.
class QBAnalytics : public ZADidaz::QBObject {
public:
    static constexpr const char* c_Tag = "QBAnalytics";
    using Edition = Engine::Edition;

    void Initialize() override;

    static void TutorialStart(Edition edition = Engine::CreationEdition());
    static void TutorialComplete(Edition edition = Engine::CreationEdition());

    static void LevelStart(std::string_view levelName, std::string_view gameMode = {},
                           Edition edition = Engine::CreationEdition());
    static void LevelStart(int levelIndex, std::string_view skin = {}, std::string_view gameMode = {},
                           Edition edition = Engine::CreationEdition());
    static void LevelComplete(std::string_view levelName, std::string_view gameMode = {},
                              Edition edition = Engine::CreationEdition());
    static void LevelComplete(int levelIndex, std::string_view gameMode = {},
                              Edition edition = Engine::CreationEdition());
    static void LevelFail(std::string_view levelName, std::string_view gameMode = {},
                          Edition edition = Engine::CreationEdition());
    static void LevelFail(int levelIndex, std::string_view gameMode = {}, Edition edition = Engine::CreationEdition());
    static void LevelQuit(std::string_view levelName, std::string_view gameMode = {},
                          Edition edition = Engine::CreationEdition());
    static void LevelQuit(int levelIndex, std::string_view gameMode = {}, Edition edition = Engine::CreationEdition());

    /// The network is not logged.
    static void AdStart(bool rewarded, std::string_view context, std::string_view network = {});
    static void AdSkip(bool rewarded, std::string_view context, std::string_view network = {});
    static void AdComplete(bool rewarded, std::string_view context, std::string_view network = {});

    static void SkinUpgrade(std::string_view skin, int levelIndex);
    /// Logged whatever the cheat mode.
    static void CheatActivated();
    static void OnNoThanks();
    static void Custom(std::string_view eventName);
    static void Custom(std::string_view eventName, std::string_view key, std::string_view value);

    static bool IsInitialized(Edition edition = Engine::CreationEdition());

private:
    static void LevelEvent(std::string_view event, std::string_view level, std::string_view prefix,
                           std::string_view gameMode, Edition edition);
};

}  // namespace QBGame::Services
