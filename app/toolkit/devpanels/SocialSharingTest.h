#pragma once

#include "app/toolkit/panels/BaseUI.h"
#include "engine/platform/ShareRequest.h"

namespace Engine {
class Texture2D;
}

namespace QBGame::UI {

/// A developer panel that sends the texts of its fields and a test picture to the share sheet.
class SocialSharingTest : public BaseUI {
public:
    static void Describe(Engine::TypeBuilder<SocialSharingTest>& type);

    void ShareButtonPress();
    static void OnVideoShared(Engine::ShareResult result, const std::string& target);

protected:
    void FindComponents() override;
    bool OnUIButton(Engine::Button& button) override;
    bool OnUIInputField(Engine::InputField& field, const std::string& value) override;

private:
    Engine::Ref<Engine::InputField> m_SubjectTmp;
    Engine::Ref<Engine::InputField> m_TitleTmp;
    Engine::Ref<Engine::InputField> m_TextTmp;
    Engine::Ref<Engine::InputField> m_UrlTmp;
    Engine::Ref<Engine::Texture2D> m_TestTexture;
};

}  // namespace QBGame::UI
