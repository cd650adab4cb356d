#pragma once

#include "engine/core/math/Color.h"
#include "game/binding/links/Linkable.h"

namespace Engine {
class Image;
class RawImage;
class Text;
class SpriteRenderer;
class ParticleSystem;
class TrailRenderer;
class LineRenderer;
}  // namespace Engine

namespace Quorvel {
class ColorAnimationMaterialController;
}

namespace Quorvel::DataAssets::Variables {
template <class T>
class DataAssetVariable;
class ColorLinker;
}  // namespace Quorvel::DataAssets::Variables

namespace Quorvel::Link {

/// Pushes a colour into colour variables and linkers, images, texts, sprite renderers, particle systems (their start
/// colour), trails (their own material's "_TintColor"), lines (both ends) and colour material controllers. Main
/// thread only.
class LinkableColor : public Linkable<Engine::Color> {
public:
    static void Describe(Engine::TypeBuilder<LinkableColor>& type);

    LinkableColor() : Linkable(&Table) {}

    /// For the subsystems that own a kind of target; while types register.
    static Targets& Table();

    void UpdateComponent(const Engine::Color& value, DataAssets::Variables::DataAssetVariable<Engine::Color>& variable);
    void UpdateComponent(const Engine::Color& value, DataAssets::Variables::ColorLinker& linker);
    void UpdateComponent(const Engine::Color& value, Engine::Image& image);
    void UpdateComponent(const Engine::Color& value, Engine::RawImage& image);
    void UpdateComponent(const Engine::Color& value, Engine::Text& text);
    void UpdateComponent(const Engine::Color& value, Engine::SpriteRenderer& renderer);
    void UpdateComponent(const Engine::Color& value, Engine::ParticleSystem& particles);
    void UpdateComponent(const Engine::Color& value, Engine::TrailRenderer& trail);
    void UpdateComponent(const Engine::Color& value, Engine::LineRenderer& line);
    /// The controller writes it into its material on its next frame.
    void UpdateComponent(const Engine::Color& value, ColorAnimationMaterialController& controller);
};

}  // namespace Quorvel::Link
