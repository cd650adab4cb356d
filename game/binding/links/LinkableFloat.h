#pragma once

#include "game/binding/links/Linkable.h"

namespace Engine {
class Image;
class Text;
class RectTransform;
class AspectRatioFitter;
}  // namespace Engine

namespace Quorvel {
class AudioRemote;
class FloatMaterialController;
class RectTransformFloat;
class SmoothFloat;
class OperatorCompare;
}  // namespace Quorvel

namespace Quorvel::DataAssets::Variables {
template <class T>
class DataAssetVariable;
class FloatLinker;
}  // namespace Quorvel::DataAssets::Variables

namespace Quorvel::Link {

/// Pushes a number into float variables and linkers, image fills, texts (as a percentage), the horizontal maximum
/// anchor of layout rectangles, sound parameters, aspect-ratio fitters, float material controllers, layout floats,
/// smoothers and comparisons. Main thread only.
class LinkableFloat : public Linkable<float> {
public:
    static void Describe(Engine::TypeBuilder<LinkableFloat>& type);

    LinkableFloat() : Linkable(&Table) {}

    /// For the subsystems that own a kind of target; while types register.
    static Targets& Table();

    void UpdateComponent(const float& value, DataAssets::Variables::DataAssetVariable<float>& variable);
    void UpdateComponent(const float& value, DataAssets::Variables::FloatLinker& linker);
    void UpdateComponent(const float& value, Engine::Image& image);
    /// "P0" in the process's culture: 0.5 shows as fifty per cent.
    void UpdateComponent(const float& value, Engine::Text& text);
    /// The vertical maximum anchor stays.
    void UpdateComponent(const float& value, Engine::RectTransform& rect);
    void UpdateComponent(const float& value, AudioRemote& remote);
    void UpdateComponent(const float& value, Engine::AspectRatioFitter& fitter);
    void UpdateComponent(const float& value, FloatMaterialController& controller);
    /// Applied to the rectangle at once.
    void UpdateComponent(const float& value, RectTransformFloat& rect);
    /// Only the target: the smoother moves toward it from the next frame on.
    void UpdateComponent(const float& value, SmoothFloat& smoother);
    /// Truncated toward zero, and saturated at the limits of an integer; the operator evaluates at once.
    void UpdateComponent(const float& value, OperatorCompare& compare);
};

}  // namespace Quorvel::Link
