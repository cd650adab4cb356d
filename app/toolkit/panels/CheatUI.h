#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "app/toolkit/panels/ProceduralViewUI.h"

namespace QBGame::UI {

/// The developer panel of the hidden cheat mode: refresh the design data, reset the settings save, leave the cheat
/// mode, show the frame-rate monitor and choose the level context.
class CheatUI : public ProceduralViewUI {
public:
    /// How the panel reads and sets the level context (0 Debug, 1 Game, 2 All). The template's setup singleton gives
    /// them; without them the context reads as All and choosing one only reloads.
    struct LevelContextAccess {
        std::function<int()> get;
        std::function<void(int)> set;
    };
    /// The rows of the trailer settings sheet for `CreateResolutionToggles`.
    struct Resolution {
        std::string name;
        int width = 0;
        int height = 0;
        std::string fullScreenMode;
    };

    static void Describe(Engine::TypeBuilder<CheatUI>& type);

    static void SetLevelContextAccess(LevelContextAccess access);
    static bool IsProfilerEnabled();

    void CreateUI();
    void CreateMiscCategory();
    void CreateProfilerToggle();
    void CreateLevelContextToggles();
    void CreateResolutionToggles(const std::vector<Resolution>& rows, std::function<void(int)> apply);

protected:
    void Start() override;
    bool OnUIButton(Engine::Button& button) override;
    bool OnUIToggle(Engine::Toggle& toggle, bool isOn) override;

private:
    void Reload();

    std::vector<Engine::Ref<Engine::Toggle>> m_LevelContextToggles;
    std::optional<std::vector<Engine::Ref<Engine::Toggle>>> m_ResolutionToggles;
    std::function<void(int)> m_ApplyResolution;
};

}  // namespace QBGame::UI
