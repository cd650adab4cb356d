/*
 * Turns game events into log lines under c_Tag. The level methods, by name or by index, pass
 * through LevelEvent, which may add a custom event named after the game mode; the other events go
 * straight to the log. Initialize takes effect once for each edition and raises the flag that
 * LevelEvent asks for before it adds that custom event.
 */
#include "online/analytics/QBAnalytics.h"

#include "app/main/Main.h"
#include "app/ui/Revision.h"
#include "engine/core/object/ProcessState.h"
#include "engine/core/reflection/Enum.h"
#include "framework/cheat/CheatActivator.h"
#include "framework/log/QBLog.h"

namespace QBGame::Services {
namespace {

using ZADidaz::QBLog;

// ProcessState is chosen by type alone, so the flag sits in a struct of its own instead of a bare
// PerEdition<bool>, which other code could ask for too.
struct AnalyticsStatics {
    Engine::PerEdition<bool> initialized;
};

AnalyticsStatics& Statics() {
    return Engine::ProcessState<AnalyticsStatics>();
}

const char* TrueFalse(bool value) {
    return value ? "True" : "False";
}

}  // namespace

bool QBAnalytics::IsInitialized(Edition edition) {
    return Statics().initialized[edition];
}

void QBAnalytics::Initialize() {
    QBObject::Initialize();
    // A reference, so that the assignment below reaches the shared state; the edition is that of
    // this object, not the default one of the static methods.
    bool& initialized = Statics().initialized[GetEdition()];
    // A second object in the same edition stops here and does not repeat the Revision and Market
    // events.
    if (initialized) {
        QBLog::Log("Error", "QBAnalytics is already initialized, do not create more than one QBAds class");
        return;
    }
    initialized = true;
    Custom("Revision", "Revision", Revision::RevisionAsString);
    const Main* main = Main::Get();
    const Main::EMarket market = main ? main->Market() : Main::EMarket::Default;
    Custom("Market", "Market", Engine::EnumName(market));
}

void QBAnalytics::TutorialStart(Edition) {
    QBLog::LB(c_Tag, "TutorialStart");
}

void QBAnalytics::TutorialComplete(Edition) {
    QBLog::LB(c_Tag, "TutorialComplete");
}

// The plain line is written in any case. The custom event needs an initialised edition, cheats off
// and a game mode: LevelFail(7, "Arena") then logs LevelFail with 7 and Custom with Fail_Arena,
// while LevelFail(7) stops at the first line.
void QBAnalytics::LevelEvent(std::string_view event, std::string_view level, std::string_view prefix,
                             std::string_view gameMode, Edition edition) {
    QBLog::LB(c_Tag, event, level);
    if (IsInitialized(edition) && !ZADidaz::GameGeneric::Cheat::CheatActivator::CheatEnabled() && !gameMode.empty()) {
        Custom(std::string(prefix) + std::string(gameMode));
    }
}

void QBAnalytics::LevelStart(std::string_view levelName, std::string_view gameMode, Edition edition) {
    LevelEvent("LevelStart", levelName, "Start_", gameMode, edition);
}

// The second argument is the skin, which is ignored, so a game mode must come third: LevelStart(3,
// "Arena") makes no custom event.
void QBAnalytics::LevelStart(int levelIndex, std::string_view, std::string_view gameMode, Edition edition) {
    // The number's text lives only until this call ends, so LevelEvent must not keep the view.
    LevelEvent("LevelStart", std::to_string(levelIndex), "Start_", gameMode, edition);
}

void QBAnalytics::LevelComplete(std::string_view levelName, std::string_view gameMode, Edition edition) {
    LevelEvent("LevelComplete", levelName, "Complete_", gameMode, edition);
}

void QBAnalytics::LevelComplete(int levelIndex, std::string_view gameMode, Edition edition) {
    LevelEvent("LevelComplete", std::to_string(levelIndex), "Complete_", gameMode, edition);
}

void QBAnalytics::LevelFail(std::string_view levelName, std::string_view gameMode, Edition edition) {
    LevelEvent("LevelFail", levelName, "Fail_", gameMode, edition);
}

void QBAnalytics::LevelFail(int levelIndex, std::string_view gameMode, Edition edition) {
    LevelEvent("LevelFail", std::to_string(levelIndex), "Fail_", gameMode, edition);
}

void QBAnalytics::LevelQuit(std::string_view levelName, std::string_view gameMode, Edition edition) {
    LevelEvent("LevelQuit", levelName, "Quit_", gameMode, edition);
}

void QBAnalytics::LevelQuit(int levelIndex, std::string_view gameMode, Edition edition) {
    LevelEvent("LevelQuit", std::to_string(levelIndex), "Quit_", gameMode, edition);
}

void QBAnalytics::AdStart(bool rewarded, std::string_view context, std::string_view) {
    QBLog::LB(c_Tag, "AdStart", TrueFalse(rewarded), "Context", context);
}

void QBAnalytics::AdSkip(bool rewarded, std::string_view context, std::string_view) {
    QBLog::LB(c_Tag, "AdSkip", TrueFalse(rewarded), "Context", context);
}

void QBAnalytics::AdComplete(bool rewarded, std::string_view context, std::string_view) {
    QBLog::LB(c_Tag, "AdComplete", TrueFalse(rewarded), "Context", context);
}

void QBAnalytics::SkinUpgrade(std::string_view skin, int levelIndex) {
    QBLog::LB(c_Tag, "SkinUpgrade", skin, "lvlIdx", levelIndex);
}

void QBAnalytics::CheatActivated() {
    QBLog::LB(c_Tag, "CheatActivated");
}

void QBAnalytics::OnNoThanks() {
    QBLog::LB(c_Tag, "OnNoThanks");
}

void QBAnalytics::Custom(std::string_view eventName) {
    QBLog::LB(c_Tag, "Custom", eventName);
}

// Only the name reaches the log, so the events from Initialize read Revision and Market without
// their values.
void QBAnalytics::Custom(std::string_view eventName, std::string_view, std::string_view) {
    QBLog::LB(c_Tag, "Custom", eventName);
}

}  // namespace QBGame::Services
