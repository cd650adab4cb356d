/*
 * Feeds one number to targets that each read it in their own way: as a fill, a percentage, an
 * anchor, a ratio, a sound parameter or an integer to compare. `Linkable` finds the entry for a
 * link once and then calls the same overload at every push. The overloads pass the number on
 * without limiting its range, except for the comparison, which needs an integer.
 */
#include "game/binding/links/LinkableFloat.h"

#include "engine/core/math/Mathf.h"
#include "engine/core/text/Culture.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/layout/AspectRatioFitter.h"
#include "game/binding/linkers/Linkers.h"
#include "game/controllers/FloatMaterialController.h"
#include "game/operators/OperatorCompare.h"
#include "game/smoothing/RectTransformFloat.h"
#include "game/smoothing/SmoothFloat.h"
#include "game/sound/components/AudioRemote.h"

namespace Quorvel::Link {
namespace {

const Engine::Registered<LinkableFloat> c_LinkableFloatType("Quorvel.Link.LinkableFloat");

}  // namespace

void LinkableFloat::Describe(Engine::TypeBuilder<LinkableFloat>&) {}

LinkableFloat::Targets& LinkableFloat::Table() {
    using Self = LinkableFloat;
    // The type given to `Add` selects the `UpdateComponent` overload with exactly that parameter,
    // so a new kind needs both an overload and an entry here. Its header must be included too,
    // because the table casts to the kind and a cast needs the complete type.
    static Targets table = LinkTargets<float>::Of<Self>()
                               .Add<DataAssets::Variables::DataAssetVariable<float>>(&Self::UpdateComponent)
                               .Add<DataAssets::Variables::FloatLinker>(&Self::UpdateComponent)
                               .Add<Engine::Image>(&Self::UpdateComponent)
                               .Add<Engine::Text>(&Self::UpdateComponent)
                               .Add<Engine::RectTransform>(&Self::UpdateComponent)
                               .Add<AudioRemote>(&Self::UpdateComponent)
                               .Add<Engine::AspectRatioFitter>(&Self::UpdateComponent)
                               .Add<FloatMaterialController>(&Self::UpdateComponent)
                               .Add<RectTransformFloat>(&Self::UpdateComponent)
                               .Add<SmoothFloat>(&Self::UpdateComponent)
                               .Add<OperatorCompare>(&Self::UpdateComponent);
    return table;
}

void LinkableFloat::UpdateComponent(const float& value, DataAssets::Variables::DataAssetVariable<float>& variable) {
    variable.SetValue(value);
}

void LinkableFloat::UpdateComponent(const float& value, DataAssets::Variables::FloatLinker& linker) {
    linker.SetValue(value);
}

void LinkableFloat::UpdateComponent(const float& value, Engine::Image& image) {
    image.SetFillAmount(value);
}

void LinkableFloat::UpdateComponent(const float& value, Engine::Text& text) {
    // The number is taken as a fraction: 0.256 reads as 26 per cent and 1 as 100, with the sign
    // placed as the culture has it.
    text.SetText(Engine::Culture::Current().Format(value, "P0"));
}

void LinkableFloat::UpdateComponent(const float& value, Engine::RectTransform& rect) {
    // The anchor is copied, changed in x and written back, as editing the copy alone would not
    // move the rectangle. With the minimum anchor at 0 and no offsets, 0.25 makes it span a
    // quarter of its parent's width.
    Engine::Vector2 anchor = rect.AnchorMax();
    anchor.x = value;
    rect.SetAnchorMax(anchor);
}

void LinkableFloat::UpdateComponent(const float& value, AudioRemote& remote) {
    remote.SetSoundParameterValue(value);
}

void LinkableFloat::UpdateComponent(const float& value, Engine::AspectRatioFitter& fitter) {
    fitter.SetAspectRatio(value);
}

void LinkableFloat::UpdateComponent(const float& value, FloatMaterialController& controller) {
    controller.SetValue(value);
}

void LinkableFloat::UpdateComponent(const float& value, RectTransformFloat& rect) {
    rect.SetValue(value);
}

void LinkableFloat::UpdateComponent(const float& value, SmoothFloat& smoother) {
    smoother.SetTarget(value);
}

void LinkableFloat::UpdateComponent(const float& value, OperatorCompare& compare) {
    // A plain cast of a float outside the integer range is undefined in C++, hence the helper: 2.9
    // becomes 2, -2.9 becomes -2, and 1e10 becomes the largest integer.
    compare.SetValue(Engine::Mathf::SaturateToInt(value));
}

}  // namespace Quorvel::Link
