/*
 * Fills a row with a video file's name and shares that file when its button is pressed. Initialize
 * stores the path that ShareButtonPress later reads, and the outcome goes to the static callback
 * of SocialSharingTest, which does not depend on this row.
 */
#include "app/toolkit/devpanels/EditedVideoFileUI.h"

#include "app/toolkit/devpanels/SocialSharingTest.h"
#include "engine/platform/ShareRequest.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Text.h"

namespace QBGame::UI {
namespace {

const Engine::Registered<EditedVideoFileUI> c_EditedVideoFileUIType;

}  // namespace

void EditedVideoFileUI::Describe(Engine::TypeBuilder<EditedVideoFileUI>& type) {
    type.Field("m_FileNameText", &EditedVideoFileUI::m_FileNameText);
    type.Field("m_ShareButton", &EditedVideoFileUI::m_ShareButton);
}

void EditedVideoFileUI::Initialize(const std::optional<std::filesystem::path>& file) {
    if (!file) {
        return;
    }
    m_VideoFile = file;
    // Text and button are each optional: a row without a name label can still share.
    if (m_FileNameText) {
        m_FileNameText->SetText(file->filename().string());
    }
    if (m_ShareButton) {
        m_ShareButton->OnClick.Subscribe(this, [this] { ShareButtonPress(); });
    }
}

void EditedVideoFileUI::ShareButtonPress() {
    // This method is public and can be called before Initialize has stored a file.
    if (!m_VideoFile) {
        return;
    }
    Engine::ShareRequest()
        .AddFile(*m_VideoFile)
        .SetSubject("Subject goes here")
        .SetText("Hello world!")
        .SetCallback(&SocialSharingTest::OnVideoShared)
        .Share();
}

}  // namespace QBGame::UI
