/*
 * Prepares scenes for a test and judges the log at its end. Content written by a test goes to a
 * folder that is registered as a content root, and Build uses it to send inline YAML through the
 * same path as a stored layout. LoadLayout instantiates, supplies a canvas and an event system
 * where needed, and steps once. Expected and allowed fragments gather during the test and are
 * compared with the logged errors on destruction.
 */
#include "tests/support/engine/EngineFixture.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/content/Assets.h"
#include "engine/content/ContentFiles.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasScaler.h"
#include "tools/gallery/engine/catalog/Catalog.h"

namespace Testing {

using Engine::GameObject;
using Engine::Ref;

EngineFixture::EngineFixture() {
    Engine::ContentFiles::AddRoot(TempFolder() / "content");
}

EngineFixture::~EngineFixture() {
    // Runs while the base part still holds the log; failures raised here are seen by the base
    // destructor, which then prints the lines.
    CheckErrors();
}

void EngineFixture::Restart() {
    BaseFixture::Restart();
    Engine::ContentFiles::AddRoot(TempFolder() / "content");
}

void EngineFixture::ExpectError(std::string fragment) {
    m_Expected.push_back(fragment);
    // An expected error must also be allowed, or CheckErrors would report it; the copy above has
    // to come before this move.
    AllowErrors(std::move(fragment));
}

void EngineFixture::AllowErrors(std::string fragment) {
    m_Allowed.push_back(std::move(fragment));
}

void EngineFixture::AddContent(const std::string& path, const std::string& text) {
    WriteFile("content/" + path, text);
}

Engine::RectTransform* EngineFixture::UiRoot() {
    if (!m_UiRoot) {
        const Ref<GameObject> object = GameObject::Create("TestCanvas");
        object->AddComponent<Engine::Canvas>();
        object->AddComponent<Engine::CanvasScaler>();
        m_UiRoot = Engine::RectTransform::Of(object.Get());
        Gallery::Catalog::EnsureEventSystem();
    }
    return m_UiRoot;
}

Ref<GameObject> EngineFixture::LoadLayout(std::string_view path) {
    const auto layout = Engine::Assets::LoadOrThrow(path, Engine::TypeOf<GameObject>()).As<GameObject>();
    if (!layout) {
        throw DriverError(fmt::format("There is no layout \"{}\"", path));
    }
    const bool isUi = Engine::RectTransform::Of(layout.Get()) != nullptr;
    // A layout with its own canvas, or one that is no rectangle, is instantiated without a parent.
    const bool needsCanvas = isUi && !layout->GetComponent<Engine::Canvas>();
    const Ref<GameObject> object = Engine::Instantiate(layout, needsCanvas ? UiRoot() : nullptr);
    if (object) {
        object->SetName(layout->Name());
    }
    if (isUi) {
        Gallery::Catalog::EnsureEventSystem();
    }
    Step();
    return object;
}

Ref<GameObject> EngineFixture::Build(const std::string& yaml) {
    // The counter gives Built1, Built2 and so on, so a later Build does not overwrite an earlier
    // file.
    const std::string path = fmt::format("Built{}", ++m_BuiltCount);
    AddContent(path + ".yaml", yaml);
    return LoadLayout(path);
}

void EngineFixture::OpenGalleryScene(std::string_view name) {
    if (!Gallery::Catalog::Open(name)) {
        throw DriverError(fmt::format("The gallery scene \"{}\" did not open", name));
    }
    Step();
}

void EngineFixture::CheckErrors() const {
    const std::vector<std::string> errors = Errors();
    for (const std::string& error : errors) {
        // An empty fragment is found in any text, which is how AllowErrors without an argument
        // covers all errors.
        const auto covers = [&error](const std::string& fragment) { return error.find(fragment) != error.npos; };
        EXPECT_TRUE(std::ranges::any_of(m_Allowed, covers)) << "An error was logged: " << error;
    }
    for (const std::string& fragment : m_Expected) {
        const auto meets = [&fragment](const std::string& error) { return error.find(fragment) != error.npos; };
        EXPECT_TRUE(std::ranges::any_of(errors, meets)) << "No error was logged with: " << fragment;
    }
}

}  // namespace Testing
