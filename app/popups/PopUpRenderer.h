#pragma once

#include <array>
#include <functional>
#include <string>

#include "app/states/AppStateKeys.h"
#include "app/states/comp/StateRenderer.h"

namespace Engine {
class Text;
}

namespace QBGame {

class TextSizer;

/// Binds a pop-up's UI object: its main text "PopUpText", its debug text "DebugText", its "Title" and the six button
/// controls, found by the names of `EPopUpButton` and hidden at first. A press on a button becomes `OnPopUpButton`;
/// the back key presses "Close". Links in the texts open a mail composer or the browser. Main thread only.
class PopUpRenderer : public StateRenderer {
public:
    using PopupButtonDlg = std::function<void(EPopUpButton)>;

    void Shutdown() override;
    bool OnUIButton(Engine::Button& button) override;

    void ActivateButton(EPopUpButton button, bool on);
    /// The control exists and is itself active.
    bool IsActive(EPopUpButton button) const;
    void SetText(const std::string& text);
    void SetDebugText(const std::string& text);
    void SetLocalizedText(const std::string& textId);
    /// An empty text leaves the title as the layout has it. In the 2025 line the title object is shown too.
    void SetTitle(const std::string& text);
    Engine::Text* GetText() const { return m_Text.Get(); }
    Engine::Text* GetDebugText() const { return m_DebugText.Get(); }

    /// Opens a "mailto:" link in the mail composer with the app's name as subject, any other in the browser.
    static void OpenLink(const std::string& link);

    PopupButtonDlg OnPopUpButton;

protected:
    void OnSetRoot() override;
    void FrontUpdate() override;

private:
    Engine::Ref<Engine::Text> FindText(std::string_view name);

    std::array<Engine::Ref<Engine::GameObject>, static_cast<size_t>(EPopUpButton::Count)> m_Buttons;
    Engine::Ref<Engine::Text> m_Text;
    Engine::Ref<Engine::Text> m_DebugText;
    Engine::Ref<Engine::Text> m_Title;
    Engine::Ref<TextSizer> m_TextSizer;
    Engine::Ref<TextSizer> m_DebugTextSizer;
};

}  // namespace QBGame
