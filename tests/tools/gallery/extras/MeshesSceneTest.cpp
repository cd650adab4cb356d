/*
 * Opens the gallery's scene of meshes, switches the quad's texture coordinates to the whole sheet
 * and back, and checks the files that its export writes.
 */
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/storage/Settings.h"

#include "engine/graphics/meshes/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "framework/extensions/MeshExtensions.h"
#include "framework/uv/ModifyUV.h"
#include "tests/support/engine/EngineFixture.h"

namespace Gallery {
namespace {

class MeshesSceneTest : public Testing::EngineFixture {
protected:
    // Exports go two folders above the data folder, which must stay inside the test's own.
    MeshesSceneTest() {
        // With the data at home/app/data, two folders up is home, which still lies in the
        // temporary folder.
        Engine::Settings::Set("folders.persistent", (TempFolder() / "home" / "app" / "data").string());
    }
};

TEST_F(MeshesSceneTest, TheQuadShowsOneTileUntilTheSheetIsAskedForAndTheMeshesExport) {
    OpenGalleryScene("extras/Meshes");
    Step();
    const auto leaf = Engine::GameObject::Find("Stage/Shapes/Leaf");
    ASSERT_TRUE(leaf);
    const auto mesh = leaf->GetComponent<Engine::MeshFilter>()->Mesh();
    const Engine::Vector2 corner = mesh->UV(0).back();
    // The last vertex is the far corner: a value short of 1 means that the quad shows a part of
    // the sheet, and 1 that it shows the full width.
    EXPECT_LT(corner.x, 0.99f);

    Tap("Sheet");
    EXPECT_NEAR(mesh->UV(0).back().x, 1, 1e-4f);
    Tap("Sheet");
    // A second press has to restore the very coordinates that were read before the first.
    EXPECT_NEAR(mesh->UV(0).back().x, corner.x, 1e-4f);

    Tap("Export");
    EXPECT_EQ(Label("Status"), "4 meshes written as OBJ files.");
    std::ifstream file(ZADidaz::EngineExtensions::ExportFolder("Gallery") + "Ring.obj");
    std::stringstream text;
    text << file.rdbuf();
    EXPECT_TRUE(text.str().starts_with("g Ring\nv "));
    EXPECT_NE(text.str().find("\nusemtl Tint\n"), std::string::npos);
}

}  // namespace
}  // namespace Gallery
