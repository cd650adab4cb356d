#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/toolkit/panels/ProceduralViewUI.h"
#include "engine/core/object/Event.h"

namespace QBGame::UI {

/// Lists the levels of the level sheet as buttons named "<level>_<index>", again after every pull of the design
/// data, and tells which index was chosen.
class LevelSelectorUI : public ProceduralViewUI {
public:
    /// The names of an edition's level rows, in order. The shell's level sheet sets it; without it the list is empty.
    using LevelNames = std::function<std::vector<std::string>(Engine::Edition)>;

    static void Describe(Engine::TypeBuilder<LevelSelectorUI>& type);

    static Engine::Event<int>& OnLevelSelected();
    static void SetLevelNamesSource(LevelNames source);

    void CreateUI();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    bool OnUIButton(Engine::Button& button) override;
};

}  // namespace QBGame::UI
