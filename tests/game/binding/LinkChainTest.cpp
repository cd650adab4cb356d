#include <gmock/gmock.h>

#include "engine/ui/graphics/Image.h"
#include "game/binding/linkers/BooleanNotLinker.h"
#include "game/binding/linkers/Linkers.h"
#include "game/controllers/ColorAnimationMaterialController.h"
#include "game/controllers/FloatMaterialController.h"
#include "tests/support/engine/EngineFixture.h"

namespace Quorvel::Link {
namespace {

using DataAssets::Variables::BooleanNotLinker;
using DataAssets::Variables::IntLinker;
using DataAssets::Variables::IntReference;
using DataAssets::Variables::IntVariable;

/// Values that reach linkers, and through them further targets, or the components of the general utilities.
class LinkChainTest : public Testing::EngineFixture {
protected:
    template <class T>
    Engine::Ref<T> Component(const std::string& name) {
        return Engine::GameObject::Create(name)->AddComponent<T>();
    }
};

TEST_F(LinkChainTest, AFlagPassesThroughANotLinkerToASceneObject) {
    const auto shown = Engine::GameObject::Create("Shown");
    const auto linker = Component<BooleanNotLinker>("Not");
    linker->Links().SetLinks({shown});
    LinkableBoolean holder;
    holder.SetLinks({linker});
    holder.SetValue(true);
    EXPECT_FALSE(shown->ActiveSelf());
    EXPECT_TRUE(linker->Enabled());
    holder.SetValue(false);
    EXPECT_TRUE(shown->ActiveSelf());
}

TEST_F(LinkChainTest, ALinkedLinkerBecomesAConstantEvenWhenBoundToAVariable) {
    const auto variable = Engine::DataAsset::CreateInstance<IntVariable>();
    variable->SetValue(2);
    const auto linker = Component<IntLinker>("Linker");
    linker->Reference() = IntReference(variable.Get());
    LinkableInt holder;
    holder.SetLinks({linker});
    holder.SetValue(8);
    EXPECT_TRUE(linker->Reference().IsConstantValue);
    EXPECT_EQ(linker->Value(), 8);
    EXPECT_EQ(variable->Value(), 2);
}

TEST_F(LinkChainTest, MaterialControllersTakeTheValueForTheirNextFrame) {
    const Engine::Color magenta(1.0f, 0.0f, 1.0f, 1.0f);
    const auto tile = Build(R"(name: Tile
Image: {}
ColorAnimationMaterialController: {ImageControlled: .}
FloatMaterialController: {ImageControlled: .}
)");
    const auto colour = tile->GetComponent<ColorAnimationMaterialController>();
    LinkableColor colours;
    colours.SetLinks({colour});
    colours.SetValue(magenta);
    EXPECT_EQ(colour->Value(), magenta);

    const auto number = tile->GetComponent<FloatMaterialController>();
    LinkableFloat floats;
    floats.SetLinks({number});
    floats.SetValue(0.8f);
    EXPECT_FLOAT_EQ(number->Value(), 0.8f);
}

}  // namespace
}  // namespace Quorvel::Link
