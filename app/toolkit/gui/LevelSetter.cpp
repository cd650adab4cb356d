/*
 * Writes the localized level label with a number that comes from a replaceable source function, or
 * from a fallback where that gives nothing. The text is refreshed on enable and, through a
 * subscription made in `Awake`, when the host announces a new level for this object's edition. The
 * source is held in process state, so all instances share it.
 */
#include "app/toolkit/gui/LevelSetter.h"

#include "app/template/host/TemplateHost.h"
#include "app/toolkit/display/LocalizationWrapper.h"
#include "engine/core/object/ProcessState.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Text.h"
#include "framework/checks/Validity.h"

namespace QBGame::Gui {
namespace {

const Engine::Registered<LevelSetter> c_LevelSetterType;

struct LevelSetterStatics {
    LevelSetter::LevelIndexSource source;
};

}  // namespace

void LevelSetter::SetCurrentLevelIndexSource(LevelIndexSource source) {
    Engine::ProcessState<LevelSetterStatics>().source = std::move(source);
}

void LevelSetter::Awake() {
    QBBehaviour::Awake();
    TemplateHost::Get().OnSetCurrentLevel.Subscribe(this, [this](Engine::Edition edition) {
        if (edition == GetEdition()) {
            ShowLevel();
        }
    });
}

void LevelSetter::OnEnable() {
    QBBehaviour::OnEnable();
    ShowLevel();
    // Disabling here does not end the subscription, which lasts until `OnDestroy`, so later level
    // changes still reach `ShowLevel`.
    SetEnabled(false);
}

void LevelSetter::OnDestroy() {
    QBBehaviour::OnDestroy();
    TemplateHost::Get().OnSetCurrentLevel.UnsubscribeAll(this);
}

void LevelSetter::ShowLevel() {
    const Engine::Ref<Engine::Text> text = GetGameObject()->GetComponent<Engine::Text>();
    if (!ZADidaz::EngineExtensions::IsValid(text, "LevelText", true, this)) {
        return;
    }
    const LevelIndexSource& source = Engine::ProcessState<LevelSetterStatics>().source;
    int index = 0;
    // An unset source counts as no value. Editions without a fallback then keep index 0, which is
    // shown as level 1.
    if (const std::optional<int> fromSource = source ? source(GetEdition()) : std::nullopt) {
        index = *fromSource;
    } else if (GetEdition() == Engine::Edition::ZR2024) {
        // The 2024 edition falls back on its progression save.
        index = Host::ProgressionCurrentLevel();
    }
    text->SetText(LocalizationWrapper::GetLocalizedText(std::string("Level")) + " " + std::to_string(index + 1));
}

}  // namespace QBGame::Gui
