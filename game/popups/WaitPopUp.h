#pragma once

#include "engine/ui/graphics/Text.h"
#include "game/popups/LayerPopUp.h"

namespace Quorvel {

/// A notice during which the user can do nothing: it blocks input while it runs and, unless input was blocked
/// already when it started, releases it when it closes. Main thread only.
class WaitPopUp : public LayerPopUp {
public:
    static void Describe(Engine::TypeBuilder<WaitPopUp>& type);
    static Engine::Ref<WaitPopUp> Instance();

    void SetTitleText(const std::string& text);
    /// Also shows the title exactly when it has text: set the title first.
    void SetDescriptionText(const std::string& text);
    void StartSceneImpl() override;
    void OnClosed() override;

    Engine::Ref<Engine::Text> Title;
    Engine::Ref<Engine::Text> Description;
    bool inputsBlocked = false;
};

}  // namespace Quorvel
