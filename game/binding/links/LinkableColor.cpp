/*
 * Spreads one colour over data, interface and scene targets. `Linkable` stores the colour, walks
 * its links in order and calls, through the table below, the overload for each target's kind.
 * Nothing here compares old and new colours, so a repeated value is written again. A target may
 * push further before it returns, as a linker does, and the walk then goes on with the colour it
 * started with.
 */
#include "game/binding/links/LinkableColor.h"

#include "engine/graphics/effects/LineRenderer.h"
#include "engine/graphics/effects/ParticleSystem.h"
#include "engine/graphics/effects/SpriteRenderer.h"
#include "engine/graphics/materials/Material.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/RawImage.h"
#include "engine/ui/graphics/Text.h"
#include "game/binding/linkers/Linkers.h"
#include "game/controllers/ColorAnimationMaterialController.h"

namespace Quorvel::Link {
namespace {

const Engine::Registered<LinkableColor> c_LinkableColorType("Quorvel.Link.LinkableColor");

// Colour property that the trail overload sets by name, so a trail's material has to use this name
// for the push to show.
constexpr const char* c_TintColor = "_TintColor";

}  // namespace

void LinkableColor::Describe(Engine::TypeBuilder<LinkableColor>&) {}

LinkableColor::Targets& LinkableColor::Table() {
    using Self = LinkableColor;
    // Built on the first call rather than at start-up, so a subsystem that registers from another
    // source file can insert its kind whatever the order in which static objects are initialised.
    // For kinds unrelated by inheritance, the order of these calls decides which is tried first.
    static Targets table = LinkTargets<Engine::Color>::Of<Self>()
                               .Add<DataAssets::Variables::DataAssetVariable<Engine::Color>>(&Self::UpdateComponent)
                               .Add<DataAssets::Variables::ColorLinker>(&Self::UpdateComponent)
                               .Add<Engine::Image>(&Self::UpdateComponent)
                               .Add<Engine::RawImage>(&Self::UpdateComponent)
                               .Add<Engine::Text>(&Self::UpdateComponent)
                               .Add<Engine::SpriteRenderer>(&Self::UpdateComponent)
                               .Add<Engine::ParticleSystem>(&Self::UpdateComponent)
                               .Add<Engine::TrailRenderer>(&Self::UpdateComponent)
                               .Add<Engine::LineRenderer>(&Self::UpdateComponent)
                               .Add<ColorAnimationMaterialController>(&Self::UpdateComponent);
    return table;
}

void LinkableColor::UpdateComponent(const Engine::Color& value,
                                    DataAssets::Variables::DataAssetVariable<Engine::Color>& variable) {
    variable.SetValue(value);
}

void LinkableColor::UpdateComponent(const Engine::Color& value, DataAssets::Variables::ColorLinker& linker) {
    // The linker turns its reference into a constant and updates its own links within this call,
    // before the next link of this holder is reached.
    linker.SetValue(value);
}

void LinkableColor::UpdateComponent(const Engine::Color& value, Engine::Image& image) {
    image.SetColor(value);
}

void LinkableColor::UpdateComponent(const Engine::Color& value, Engine::RawImage& image) {
    image.SetColor(value);
}

void LinkableColor::UpdateComponent(const Engine::Color& value, Engine::Text& text) {
    text.SetColor(value);
}

void LinkableColor::UpdateComponent(const Engine::Color& value, Engine::SpriteRenderer& renderer) {
    renderer.SetColor(value);
}

void LinkableColor::UpdateComponent(const Engine::Color& value, Engine::ParticleSystem& particles) {
    particles.Main().StartColor = value;
}

// The trail's own material, so that other renderers of the shared one keep their tint.
void LinkableColor::UpdateComponent(const Engine::Color& value, Engine::TrailRenderer& trail) {
    trail.Material()->SetColor(c_TintColor, value);
}

void LinkableColor::UpdateComponent(const Engine::Color& value, Engine::LineRenderer& line) {
    // Both ends are set, since changing one alone would leave the line blending between the new
    // colour and the old one.
    line.SetStartColor(value);
    line.SetEndColor(value);
}

void LinkableColor::UpdateComponent(const Engine::Color& value, ColorAnimationMaterialController& controller) {
    controller.SetValue(value);
}

}  // namespace Quorvel::Link
