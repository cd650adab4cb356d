#pragma once

#include <filesystem>
#include <optional>

#include "framework/object/QBBehaviour.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace QBGame::UI {

/// A row for one edited video file, with a button that sends the file to the share sheet.
class EditedVideoFileUI : public ZADidaz::QBBehaviour {
public:
    static void Describe(Engine::TypeBuilder<EditedVideoFileUI>& type);

    /// Nothing without a file. Each call adds one more share to the button.
    void Initialize(const std::optional<std::filesystem::path>& file);
    void ShareButtonPress();

private:
    Engine::Ref<Engine::Text> m_FileNameText;
    Engine::Ref<Engine::Button> m_ShareButton;
    std::optional<std::filesystem::path> m_VideoFile;
};

}  // namespace QBGame::UI
