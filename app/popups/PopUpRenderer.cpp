/*
 * Connects a pop-up's layout to its state by object names. Setting the root looks up the texts,
 * their sizers and the buttons once, and the setters then work on those stored references. Each
 * part may be missing from a layout, in which case its setter does nothing. Presses travel the
 * other way: the pressed control's name is turned into a button value and passed to the callback.
 */
#include "app/popups/PopUpRenderer.h"

#include <fmt/format.h>

#include "app/toolkit/display/LocalizationWrapper.h"
#include "app/toolkit/display/TextMeshProLinkHandler.h"
#include "app/toolkit/display/TextSizer.h"
#include "engine/core/device/Device.h"
#include "engine/input/Input.h"
#include "engine/net/http/HttpMessages.h"
#include "engine/platform/Desktop.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Text.h"
#include "framework/scene/Finder.h"

namespace QBGame {
namespace {

// Indexed by the numeric value of EPopUpButton, so the entries must keep the order of the enum.
constexpr std::array<std::string_view, static_cast<size_t>(EPopUpButton::Count)> c_ButtonNames = {
    "Cancel", "Retry", "Validate", "Close", "NextLevel", "Home"};

// The order in which a pressed control's name is tested: a name with both "Cancel" and "Validate" is Cancel.
constexpr std::array<EPopUpButton, static_cast<size_t>(EPopUpButton::Count)> c_PressOrder = {
    EPopUpButton::Cancel, EPopUpButton::Retry, EPopUpButton::Validate,
    EPopUpButton::Close,  EPopUpButton::Home,  EPopUpButton::NextLevel};

std::string_view NameOf(EPopUpButton button) {
    return c_ButtonNames[static_cast<size_t>(button)];
}

// Depth first, children in order, the root itself left out.
Engine::Ref<Engine::GameObject> FirstContaining(Engine::Transform* parent, std::string_view text) {
    for (int i = 0; i < parent->ChildCount(); ++i) {
        Engine::Transform* child = parent->GetChild(i);
        if (child->GetGameObject()->Name().find(text) != std::string::npos) {
            return child->GetGameObject();
        }
        // A child's whole subtree is searched before its next sibling, so a deep match under the
        // first child wins over a direct match in the second.
        if (Engine::Ref<Engine::GameObject> below = FirstContaining(child, text)) {
            return below;
        }
    }
    return {};
}

// The sizer of the text's container, when it has one.
Engine::Ref<TextSizer> SizerOf(Engine::Text* text) {
    if (text == nullptr || text->GetTransform()->Parent() == nullptr) {
        return {};
    }
    return text->GetTransform()->Parent()->GetGameObject()->GetComponent<TextSizer>();
}

}  // namespace

void PopUpRenderer::Shutdown() {
    StateRenderer::Shutdown();
    // Releases whatever the callback captured. A press on a known button after this is still
    // consumed but calls nothing.
    OnPopUpButton = nullptr;
}

Engine::Ref<Engine::Text> PopUpRenderer::FindText(std::string_view name) {
    Engine::Ref<Engine::Text> text = ZADidaz::Finder::FindComponent<Engine::Text>(Root(), name);
    if (!text) {
        return {};
    }
    Engine::GameObject* holder = text->GetGameObject();
    Engine::Ref<TextMeshProLinkHandler> links = holder->GetComponent<TextMeshProLinkHandler>();
    // An existing handler is reused, so setting the root again does not add a second one that
    // would answer the same click.
    if (!links) {
        links = holder->AddComponent<TextMeshProLinkHandler>();
    }
    links->OnLinkClicked = [](const std::string& link) { OpenLink(link); };
    return text;
}

void PopUpRenderer::OnSetRoot() {
    StateRenderer::OnSetRoot();
    if (!Root()) {
        return;
    }
    m_Text = FindText("PopUpText");
    m_DebugText = FindText("DebugText");
    m_TextSizer = SizerOf(m_Text.Get());
    m_DebugTextSizer = SizerOf(m_DebugText.Get());
    m_Title = ZADidaz::Finder::FindComponent<Engine::Text>(Root(), "Title");
    for (size_t i = 0; i < m_Buttons.size(); ++i) {
        // The match is by substring, so "Close" also finds a control named "BtnClose". A control
        // whose name contains two button names can end up in both slots.
        m_Buttons[i] = FirstContaining(Root()->GetTransform(), c_ButtonNames[i]);
        if (m_Buttons[i]) {
            // Hidden until the state asks for it through ActivateButton, so a button nobody sets
            // up stays out of sight.
            m_Buttons[i]->SetActive(false);
        }
    }
}

void PopUpRenderer::FrontUpdate() {
    StateRenderer::FrontUpdate();
    if (Engine::Input::GetKeyDown(Engine::KeyCode::Escape)) {
        SimulateButtonPressC("Close");
    }
}

bool PopUpRenderer::OnUIButton(Engine::Button& button) {
    if (StateRenderer::OnUIButton(button)) {
        return true;
    }
    const std::string& name = button.GetGameObject()->Name();
    // The first match decides, so the order of the table matters when a name contains several
    // button names.
    for (EPopUpButton candidate : c_PressOrder) {
        if (name.find(NameOf(candidate)) != std::string::npos) {
            if (OnPopUpButton) {
                OnPopUpButton(candidate);
            }
            // A recognised press counts as handled even when no callback is set.
            return true;
        }
    }
    return false;
}

void PopUpRenderer::ActivateButton(EPopUpButton button, bool on) {
    if (Engine::GameObject* control = m_Buttons[static_cast<size_t>(button)].Get()) {
        control->SetActive(on);
    }
}

bool PopUpRenderer::IsActive(EPopUpButton button) const {
    const Engine::GameObject* control = m_Buttons[static_cast<size_t>(button)].Get();
    return control != nullptr && control->ActiveSelf();
}

void PopUpRenderer::SetText(const std::string& text) {
    if (m_Text) {
        m_Text->SetText(text);
    }
    // Refreshed after the text is set, so that the sizer works with the new content.
    if (m_TextSizer) {
        m_TextSizer->Refresh(true);
    }
}

void PopUpRenderer::SetDebugText(const std::string& text) {
    if (m_DebugText) {
        m_DebugText->SetText(text);
    }
    if (m_DebugTextSizer) {
        m_DebugTextSizer->Refresh(true);
    }
}

void PopUpRenderer::SetLocalizedText(const std::string& textId) {
    SetText(LocalizationWrapper::GetLocalizedText(textId));
}

void PopUpRenderer::SetTitle(const std::string& text) {
    if (text.empty() || !m_Title) {
        return;
    }
    m_Title->SetText(text);
    if (GetEdition() == Engine::Edition::ZR2025) {
        m_Title->GetGameObject()->SetActive(true);
    }
}

void PopUpRenderer::OpenLink(const std::string& link) {
    constexpr std::string_view c_Mail = "mailto:";
    // The prefix counts wherever it stands in the link, not only at the start.
    if (link.find(c_Mail) == std::string::npos) {
        Engine::Desktop::OpenUrl(link);
        return;
    }
    std::string address = link;
    // Removes each occurrence, because the prefix is added back once below: "mailto:mailto:NAME"
    // becomes "NAME". Each pass shortens the string, so the loop ends.
    for (size_t at = address.find(c_Mail); at != std::string::npos; at = address.find(c_Mail)) {
        address.erase(at, c_Mail.size());
    }
    // Escaped because a space or "&" in the product name would otherwise break up the query.
    const std::string subject = Engine::EscapeUrl(Engine::Device::Profile().ProductName);
    Engine::Desktop::OpenUrl(fmt::format("mailto:{0}?subject={1}&body={2}", address, subject, Engine::EscapeUrl("")));
}

}  // namespace QBGame
