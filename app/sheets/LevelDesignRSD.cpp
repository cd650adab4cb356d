/*
 * Keeps the levels that the current context offers, in sheet order, along with the selected level.
 * A fetch filters the sheet, swaps the list in and selects the remembered index again, which
 * raises the selection event if a level is found. Pulls and context changes both go through that
 * fetch, so listeners can hear the event without anyone having chosen another level.
 */
#include "app/sheets/LevelDesignRSD.h"

#include <algorithm>

#include "app/debug/QBSetup_Context.h"
#include "app/sheets/SettingsRSD.h"
#include "engine/core/object/ProcessState.h"
#include "framework/checks/Validity.h"
#include "framework/sheets/RSD.h"

namespace QBGame {
namespace {

const Engine::Registered<LevelDesignRSD> c_LevelDesignRSDType("QBGame.LevelDesignRSD");

struct LevelStatics {
    std::optional<std::vector<std::shared_ptr<LevelDesignRSD>>> levels;
    std::shared_ptr<LevelDesignRSD> currentLevel;
    int currentLevelIdx = 0;
    bool loop = false;
    Engine::Event<> setCurrentLevel;
};

LevelStatics& Levels() {
    return Engine::ProcessState<LevelStatics>();
}

}  // namespace

void LevelDesignRSD::Describe(Engine::TypeBuilder<LevelDesignRSD>& type) {
    type.Field("Name", &LevelDesignRSD::Name);
    type.Field("Contexts", &LevelDesignRSD::Contexts);
    type.Field("Map", &LevelDesignRSD::Map);
    type.Field("Camera", &LevelDesignRSD::Camera);
}

void LevelDesignRSD::Init() {
    if (Levels().levels) {
        return;
    }
    // Must come before the fetch: FetchLevelDesign calls SetCurrentLevel, which calls GetLevel,
    // which calls Init again. With the list already set, that inner Init returns; otherwise the
    // calls would recurse without end.
    Levels().levels.emplace();
    FetchLevelDesign();
    ZADidaz::RSD::RegisterOnPullSuccess(&LevelDesignRSD::FetchLevelDesign, true);
    QBSetup_Context::OnLevelContextChanged().Subscribe(&LevelDesignRSD::OnLevelContextChanged);
}

void LevelDesignRSD::OnLevelContextChanged(ELevelContext /*context*/) {
    FetchLevelDesign();
}

void LevelDesignRSD::FetchLevelDesign() {
    std::vector<std::shared_ptr<LevelDesignRSD>> levels = ZADidaz::RSD::GetSheet<LevelDesignRSD>("LevelDesign");
    if (const ELevelContext context = QBSetup_Context::CurrentLevelContext(); context != ELevelContext::All) {
        // Drops the levels that do not list the context, so one with no contexts appears only
        // under All. Indexes count the filtered list: the same index can mean another level after
        // a context change.
        std::erase_if(levels, [context](const std::shared_ptr<LevelDesignRSD>& level) {
            return std::find(level->Contexts.begin(), level->Contexts.end(), context) == level->Contexts.end();
        });
    }
    Levels().levels = std::move(levels);
    // Runs after the new list is in place, so the current level becomes a row of that list and not
    // one from before the pull.
    SetCurrentLevel(Levels().currentLevelIdx, Levels().loop);
}

std::shared_ptr<LevelDesignRSD> LevelDesignRSD::GetLevel(int lvlIdx, bool loop) {
    Init();
    const auto& levels = *Levels().levels;
    const int count = static_cast<int>(levels.size());
    if (count == 0 || lvlIdx < 0) {
        return nullptr;
    }
    if (lvlIdx >= count) {
        if (!loop) {
            return nullptr;
        }
        const std::shared_ptr<SettingsRSD> settings = SettingsRSD::Instance();
        // Without settings the loop covers the whole list.
        const int loopStart = settings ? settings->StartLoopLevelIndex : 0;
        // A loop must hold at least one level, starting inside the list.
        if (loopStart < 0 || loopStart >= count) {
            return nullptr;
        }
        // With 10 levels and a loop start of 4, the loop holds 6 levels: index 10 gives 4, 15
        // gives 9, and 16 gives 4 again.
        lvlIdx = loopStart + (lvlIdx - count) % (count - loopStart);
    }
    return levels[lvlIdx];
}

void LevelDesignRSD::SetCurrentLevel(int lvlIdx, bool loop) {
    LevelStatics& statics = Levels();
    // The index and loop flag are stored before GetLevel, as its first call may run Init, whose
    // fetch selects again from these two values.
    statics.currentLevelIdx = lvlIdx;
    statics.loop = loop;
    statics.currentLevel = GetLevel(lvlIdx, loop);
    if (!ZADidaz::EngineExtensions::IsValid(statics.currentLevel,
                                            "LevelDesignRSD.SetCurrentLevel(" + std::to_string(lvlIdx) + ")")) {
        // The current level is now null and no event is raised, but the requested index stays, so
        // a later fetch tries it again.
        return;
    }
    statics.setCurrentLevel.Raise();
}

int LevelDesignRSD::GetLevelIndexByName(const std::string& name) {
    // Unlike GetLevel, this does not run Init: until the list is first fetched, no name is found.
    if (!Levels().levels) {
        return -1;
    }
    const auto& levels = *Levels().levels;
    for (size_t index = 0; index < levels.size(); ++index) {
        if (levels[index]->Name == name) {
            return static_cast<int>(index);
        }
    }
    return -1;
}

std::vector<std::string> LevelDesignRSD::CompileLevelNames() {
    std::vector<std::string> names;
    if (!Levels().levels) {
        return names;
    }
    const auto& levels = *Levels().levels;
    for (size_t index = 0; index < levels.size(); ++index) {
        names.push_back(std::to_string(index) + " - " + levels[index]->Name);
    }
    return names;
}

int LevelDesignRSD::LevelCount() {
    return Levels().levels ? static_cast<int>(Levels().levels->size()) : 0;
}

std::shared_ptr<LevelDesignRSD> LevelDesignRSD::CurrentLevel() {
    return Levels().currentLevel;
}

int LevelDesignRSD::CurrentLevelIdx() {
    return Levels().currentLevelIdx;
}

Engine::Event<>& LevelDesignRSD::OnSetCurrentLevel() {
    return Levels().setCurrentLevel;
}

}  // namespace QBGame
