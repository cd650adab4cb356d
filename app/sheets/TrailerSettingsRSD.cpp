/*
 * Keeps the list of screen presets and the one in use, and applies a preset to the window. Reading
 * the list loads it on demand through Init. Choosing a preset looks up its row, saves the index,
 * changes the resolution and then raises the event. After a pull the list is replaced and the
 * chosen preset is applied again.
 */
#include "app/sheets/TrailerSettingsRSD.h"

#include <optional>

#include "app/save/MainSave.h"
#include "engine/core/object/ProcessState.h"
#include "engine/platform/Host.h"
#include "framework/checks/Validity.h"
#include "framework/sheets/RSD.h"

namespace QBGame {
namespace {

const Engine::Registered<TrailerSettingsRSD> c_TrailerSettingsRSDType("QBGame.TrailerSettingsRSD");

struct TrailerStatics {
    // Also the guard of Init: it has a value from the first Init on, even when the sheet is empty.
    std::optional<std::vector<std::shared_ptr<TrailerSettingsRSD>>> settings;
    std::shared_ptr<TrailerSettingsRSD> current;
    // -1 until a preset is set, which tells FetchSettings that there is nothing to apply again.
    int currentIdx = -1;
    Engine::Event<> setCurrent;
};

TrailerStatics& Trailers() {
    return Engine::ProcessState<TrailerStatics>();
}

}  // namespace

void TrailerSettingsRSD::Describe(Engine::TypeBuilder<TrailerSettingsRSD>& type) {
    type.Field("Name", &TrailerSettingsRSD::Name);
    type.Field("Width", &TrailerSettingsRSD::Width);
    type.Field("Height", &TrailerSettingsRSD::Height);
    type.Field("FullScreenMode", &TrailerSettingsRSD::FullScreenMode);
}

void TrailerSettingsRSD::Init() {
    if (Trailers().settings) {
        return;
    }
    // Must come before the fetch: FetchSettings can reach Settings(), which calls Init, and
    // without a value here that would recurse.
    Trailers().settings.emplace();
    FetchSettings();
    ZADidaz::RSD::RegisterOnPullSuccess(&TrailerSettingsRSD::FetchSettings, true);
}

void TrailerSettingsRSD::FetchSettings() {
    Trailers().settings = ZADidaz::RSD::GetSheet<TrailerSettingsRSD>("TrailerSettings");
    // A pull brings new rows, so the current row has to be looked up again or it would stay the
    // one from the old list.
    if (Trailers().currentIdx >= 0) {
        SetCurrentSetting(MainSave::CurrentTrailerSetting());
        if (Trailers().currentIdx >= 0) {
            SetCurrentSetting(Trailers().currentIdx);
        }
    }
}

// The reference leads into the shared list, whose contents the next fetch replaces, so do not hold
// it across a pull.
const std::vector<std::shared_ptr<TrailerSettingsRSD>>& TrailerSettingsRSD::Settings() {
    Init();
    return *Trailers().settings;
}

std::shared_ptr<TrailerSettingsRSD> TrailerSettingsRSD::GetSetting(int idx) {
    const auto& settings = Settings();
    if (idx < 0 || idx >= static_cast<int>(settings.size())) {
        return nullptr;
    }
    return settings[idx];
}

void TrailerSettingsRSD::SetCurrentSetting(int idx) {
    TrailerStatics& statics = Trailers();
    statics.currentIdx = idx;
    statics.current = GetSetting(idx);
    // When the check rejects the row, the save, the resolution and the event are left alone.
    if (!ZADidaz::EngineExtensions::IsValid(statics.current,
                                            "TrailerSettingsRSD.SetCurrentSetting(" + std::to_string(idx) + ")")) {
        return;
    }
    MainSave::SetCurrentTrailerSetting(idx);
    // 3 is a window; the other modes fill the screen.
    Engine::Host::SetResolution({statics.current->Width, statics.current->Height},
                                statics.current->FullScreenMode != 3);
    statics.setCurrent.Raise();
}

std::vector<std::string> TrailerSettingsRSD::CompileSettingNames() {
    std::vector<std::string> names;
    const auto& settings = Settings();
    for (size_t index = 0; index < settings.size(); ++index) {
        // The number in front is the index that SetCurrentSetting takes, as in "0 - " before the
        // first name.
        names.push_back(std::to_string(index) + " - " + settings[index]->Name);
    }
    return names;
}

// Does not load the sheet, so it answers 0 before the first Init.
int TrailerSettingsRSD::SettingCount() {
    return Trailers().settings ? static_cast<int>(Trailers().settings->size()) : 0;
}

std::shared_ptr<TrailerSettingsRSD> TrailerSettingsRSD::CurrentSetting() {
    return Trailers().current;
}

int TrailerSettingsRSD::CurrentSettingIdx() {
    return Trailers().currentIdx;
}

Engine::Event<>& TrailerSettingsRSD::OnSetCurrentSetting() {
    return Trailers().setCurrent;
}

}  // namespace QBGame
