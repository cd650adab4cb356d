#pragma once

#include <string>
#include <string_view>

#include "engine/ui/canvas/RectTransform.h"
#include "tests/support/base/BaseFixture.h"
#include "tools/driver/Driver.h"

namespace Testing {

/// A test of anything that lives in a scene: the base fixture, the driver's operations, and ways to put content on a
/// 1080 x 2340 screen, where a unit is a pixel. An error in the log fails the test unless ExpectError claims it.
class EngineFixture : public BaseFixture, public Driver {
public:
    EngineFixture();
    ~EngineFixture() override;

    void Restart() override;

    /// Lets errors that contain the text pass, and fails the test if none is logged by its end.
    void ExpectError(std::string fragment);
    /// Lets such errors pass without asking for one; without a text, all errors.
    void AllowErrors(std::string fragment = {});

    /// Adds a file, named with its extension, in front of the real content.
    void AddContent(const std::string& path, const std::string& text);

    /// A canvas that fills the screen, made on first use together with an event system.
    Engine::RectTransform* UiRoot();
    /// Instantiates a layout of the content, below UiRoot() if it is a rectangle without a canvas, and runs a frame.
    Engine::Ref<Engine::GameObject> LoadLayout(std::string_view path);
    /// The same for a layout that is written in the test.
    Engine::Ref<Engine::GameObject> Build(const std::string& yaml);
    /// Opens a scene of the gallery, as in "controls/Buttons", and runs a frame.
    void OpenGalleryScene(std::string_view name);

private:
    void CheckErrors() const;

    std::vector<std::string> m_Expected;
    std::vector<std::string> m_Allowed;
    Engine::Ref<Engine::RectTransform> m_UiRoot;
    int m_BuiltCount = 0;
};

}  // namespace Testing
