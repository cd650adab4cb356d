#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/object/Event.h"
#include "framework/sheets/BaseRSD.h"

namespace QBGame {

/// A screen preset of the developer panel: the rows of the sheet "TrailerSettings". Main thread only.
class TrailerSettingsRSD : public ZADidaz::BaseRSD {
public:
    static void Describe(Engine::TypeBuilder<TrailerSettingsRSD>& type);

    /// Once.
    static void Init();
    /// The first fetch applies no preset.
    static void FetchSettings();
    static const std::vector<std::shared_ptr<TrailerSettingsRSD>>& Settings();
    /// Null outside [0, count).
    static std::shared_ptr<TrailerSettingsRSD> GetSetting(int idx);
    /// Applies the preset's resolution and remembers it in the settings save.
    static void SetCurrentSetting(int idx);
    static std::vector<std::string> CompileSettingNames();

    static int SettingCount();
    static std::shared_ptr<TrailerSettingsRSD> CurrentSetting();
    static int CurrentSettingIdx();
    static Engine::Event<>& OnSetCurrentSetting();

    std::string Name;
    int Width = 0;
    int Height = 0;
    int FullScreenMode = 0;
};

}  // namespace QBGame
