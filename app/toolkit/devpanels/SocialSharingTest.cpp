/*
 * Collects text from the panel's input fields, adds a test texture and opens a share request.
 * FindComponents looks the parts up by object name, OnUIButton routes a press to ShareButtonPress,
 * and the field contents are read at that moment. The result arrives in a static callback that
 * EditedVideoFileUI uses as well.
 */
#include "app/toolkit/devpanels/SocialSharingTest.h"

#include <fmt/format.h>

#include "engine/core/log/Log.h"
#include "engine/core/reflection/Enum.h"
#include "engine/graphics/textures/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/graphics/RawImage.h"

namespace QBGame::UI {
namespace {

const Engine::Registered<SocialSharingTest> c_SocialSharingTestType;

// The fallback stands in for a missing field, not for an empty one: a field left blank yields an
// empty string.
std::string TextOr(const Engine::Ref<Engine::InputField>& field, const char* fallback) {
    return field ? field->GetText() : std::string(fallback);
}

}  // namespace

void SocialSharingTest::Describe(Engine::TypeBuilder<SocialSharingTest>& type) {
    // Makes the method reachable by name, apart from the route through OnUIButton.
    type.Method("ShareButtonPress", &SocialSharingTest::ShareButtonPress);
}

void SocialSharingTest::FindComponents() {
    FindComponent(m_SubjectTmp, "SubjectInput");
    FindComponent(m_TitleTmp, "TitleInput");
    FindComponent(m_TextTmp, "TextInput");
    FindComponent(m_UrlTmp, "UrlInput");
    Engine::Ref<Engine::RawImage> image;
    // The texture is taken from an image in the panel; without that image m_TestTexture stays as
    // it was.
    if (FindComponent(image, "TestTexture")) {
        m_TestTexture = image->GetTexture().template As<Engine::Texture2D>();
    }
}

bool SocialSharingTest::OnUIButton(Engine::Button& button) {
    // The base class goes first, and a button it handles never reaches the name test below.
    if (BaseUI::OnUIButton(button)) {
        return true;
    }
    // A case-sensitive substring match: "ShareButton" and "BtnShare" share, "shareButton" does
    // not. Renaming the button object can therefore break the panel.
    if (button.GetGameObject()->Name().find("Share") == std::string::npos) {
        return false;
    }
    ShareButtonPress();
    return true;
}

// Edits need no handling, because ShareButtonPress reads the fields itself.
bool SocialSharingTest::OnUIInputField(Engine::InputField& /*field*/, const std::string& /*value*/) {
    return false;
}

void SocialSharingTest::ShareButtonPress() {
    const std::string subject = TextOr(m_SubjectTmp, "default subject");
    const std::string title = TextOr(m_TitleTmp, "default title");
    const std::string text = TextOr(m_TextTmp, "default text");
    const std::string url = TextOr(m_UrlTmp, "default url");
    // Logged before the request, so the values sent are on record even if no result comes back.
    Engine::Log::Info(fmt::format("Share - Subject: {}, Title: {}, Text: {}, url: {}, texture2D: {}", subject, title,
                                  text, url, m_TestTexture ? "True" : "False"));
    Engine::ShareRequest()
        .AddFile(m_TestTexture.Get(), "Image.png")
        .SetSubject(subject)
        .SetTitle(title)
        .SetText(text)
        .SetUrl(url)
        .SetCallback(&SocialSharingTest::OnVideoShared)
        .Share();
}

// Static, so a share that ends after its panel is gone does not touch a dead object.
void SocialSharingTest::OnVideoShared(Engine::ShareResult result, const std::string& target) {
    Engine::Log::Info(fmt::format("Share ended with result \"{}\" : {}", Engine::EnumName(result), target));
}

}  // namespace QBGame::UI
