/*
 * A material set through the helper's lObj must arrive at the component that content linked there,
 * here the Image on the same object.
 */
#include "game/components/LMatHelper.h"

#include <gtest/gtest.h>

#include "engine/graphics/materials/Material.h"
#include "engine/graphics/meshes/MeshRenderer.h"
#include "engine/ui/graphics/Image.h"
#include "tests/support/engine/EngineFixture.h"

namespace Quorvel {
namespace {

class LMatHelperTest : public Testing::EngineFixture {};

TEST_F(LMatHelperTest, PushesAMaterialIntoWhatContentLinked) {
    const auto root = Build(R"(
name: Helper
Image: {}
LMatHelper:
  lObj: {links: [".:Image"]}
)");
    const auto material = Engine::GameObject::Create("Source")->AddComponent<Engine::MeshRenderer>()->Material();
    root->GetComponent<LMatHelper>()->lObj.SetValue(material);
    // The addresses are compared, so a copy made on the way would fail here.
    EXPECT_EQ(root->GetComponent<Engine::Image>()->GetMaterial().Get(), material.Get());
}

}  // namespace
}  // namespace Quorvel
