#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/sheets/SheetEnums.h"
#include "engine/core/object/Event.h"
#include "framework/sheets/BaseRSD.h"

namespace QBGame {

/// A level of the sheet "LevelDesign": its name, the contexts that offer it, the scene to load and its camera. The
/// class keeps the levels of the current level context, rebuilt after a pull or a change of context, and the current
/// level. Main thread only.
class LevelDesignRSD : public ZADidaz::BaseRSD {
public:
    static void Describe(Engine::TypeBuilder<LevelDesignRSD>& type);

    /// Once: reads the sheet, and follows pulls and context changes.
    static void Init();
    static void FetchLevelDesign();
    static void OnLevelContextChanged(ELevelContext context);

    /// The level at that index, or null. With `loop`, an index at the count or past it wraps into the loop that
    /// starts at the settings' StartLoopLevelIndex; a loop that cannot be formed, or a negative index, gives null.
    static std::shared_ptr<LevelDesignRSD> GetLevel(int lvlIdx, bool loop);
    static void SetCurrentLevel(int lvlIdx, bool loop);
    /// -1 when no level has that name.
    static int GetLevelIndexByName(const std::string& name);
    /// "0 - Name" for each level.
    static std::vector<std::string> CompileLevelNames();

    static int LevelCount();
    static std::shared_ptr<LevelDesignRSD> CurrentLevel();
    static int CurrentLevelIdx();
    static Engine::Event<>& OnSetCurrentLevel();

    std::string Name;
    std::vector<ELevelContext> Contexts;
    std::string Map;
    ECameraList Camera = ECameraList::Static;
};

}  // namespace QBGame
