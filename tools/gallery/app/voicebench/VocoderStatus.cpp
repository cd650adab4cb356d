/*
 * Tries to open the vocoder's library once at start and, if that fails, disables the button and
 * shows the error text; on success the scene stays as it was.
 */
#include "tools/gallery/app/voicebench/VocoderStatus.h"

#include <string>

#include "app/voicebench/WorldLibrary.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Text.h"

namespace Gallery {
namespace {

const Engine::Registered<VocoderStatus> c_VocoderStatusType;

}  // namespace

void VocoderStatus::Describe(Engine::TypeBuilder<VocoderStatus>& type) {
    type.Field("button", &VocoderStatus::m_Button);
    type.Field("label", &VocoderStatus::m_Label);
    type.Field("reason", &VocoderStatus::m_Reason);
}

void VocoderStatus::Start() {
    std::string error;
    if (QBGame::Gameplay::WorldLibrary::Open(error)) {
        return;
    }
    if (m_Button) {
        m_Button->SetInteractable(false);
    }
    if (m_Label) {
        m_Label->SetText("Vocoder: no library");
    }
    if (m_Reason) {
        // The text is set before the object is activated, so the message never appears with its
        // earlier wording.
        m_Reason->SetText("The vocoder cannot play: " + error);
        m_Reason->GetGameObject()->SetActive(true);
    }
}

}  // namespace Gallery
