/*
 * Searches the panel's child buttons each frame for the names in a small table and subscribes to
 * each match, so that a click writes the matching sentence to the label.
 */
#include "tools/gallery/app/toolkit/CheatEcho.h"

#include <array>
#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/ui/controls/Button.h"

namespace Gallery {
namespace {

const Engine::Registered<CheatEcho> c_CheatEchoType;

/// The buttons that change nothing on the panel itself, and what they did.
constexpr std::array<std::pair<const char*, const char*>, 2> c_Echoes{{
    {"PullData", "Asked for the design sheets: the gallery reaches no online source, as the log says"},
    {"ResetSave", "The save went back to its start; the app would reload its screen now"},
}};

}  // namespace

void CheatEcho::Describe(Engine::TypeBuilder<CheatEcho>& type) {
    type.Field("label", &CheatEcho::m_Label);
}

void CheatEcho::Update() {
    // The search ends once every name in the table has been heard, which spares later frames the
    // walk over the children.
    if (!m_Label || m_Heard.size() == c_Echoes.size()) {
        return;
    }
    for (const Engine::Ref<Engine::Button>& button : GetGameObject()->GetComponentsInChildren<Engine::Button>(true)) {
        const std::string& name = button->GetGameObject()->Name();
        for (const auto& [buttonName, echo] : c_Echoes) {
            // The insert succeeds once per name, so a button is not subscribed again on the next
            // frame; a second button of the same name stays silent.
            if (name == buttonName && m_Heard.insert(name).second) {
                button->OnClick.Subscribe(this, [this, text = std::string(echo)] {
                    if (m_Label) {
                        m_Label->SetText(text);
                    }
                });
            }
        }
    }
}

}  // namespace Gallery
