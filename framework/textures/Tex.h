#pragma once

#include <functional>
#include <span>
#include <vector>

#include "engine/core/device/Device.h"
#include "engine/core/math/Color.h"
#include "engine/core/object/Ref.h"
#include "engine/graphics/textures/Texture2D.h"
#include "framework/textures/EBlendFactor.h"

namespace Engine {
class Camera;
}

namespace ZADidaz {

/// Texture utilities for content and tools: a camera's picture upright for the device's orientation, blending two
/// textures by blend factors, greyscale, and resizing with three samplers. Colour lists hold pixel (i, j) at
/// i + width * j, the bottom row first. Main thread only.
class Tex {
public:
    enum class EInterpolation { None = 0, Lineare = 1, Bilineare = 2 };

    /// Samples a source image of that size at float coordinates inside it.
    using ColorInterpolation =
        std::function<Engine::Color(float x, float y, int width, int height, std::span<const Engine::Color> colors)>;

    static constexpr Engine::Color s_Zero{0, 0, 0, 0};
    static constexpr Engine::Color s_One{1, 1, 1, 1};
    /// What a smaller texture is surrounded by in a blend: white, but clear.
    static constexpr Engine::Color s_Padding{1, 1, 1, 0};

    /// Renders the camera alone into a new screen-sized texture, turned so that it stands upright.
    static Engine::Ref<Engine::Texture2D> Screenshot(Engine::Camera& camera, Engine::DeviceOrientation orientation);

    /// The smaller texture is centred on the larger. A missing texture gives the other back, not a new one.
    static Engine::Ref<Engine::Texture2D> BlendTextures(Engine::Texture2D* src, Engine::Texture2D* dst);
    static Engine::Ref<Engine::Texture2D> BlendTextures(Engine::Texture2D* src, Engine::Texture2D* dst,
                                                        EBlendFactor srcFactor, EBlendFactor dstFactor);
    /// Both textures are present; the canvas around the smaller one is `padding`.
    static Engine::Ref<Engine::Texture2D> Blend(const Engine::Texture2D* src, const Engine::Texture2D* dst,
                                                EBlendFactor srcFactor, EBlendFactor dstFactor,
                                                const Engine::Color& zero, const Engine::Color& one,
                                                const Engine::Color& padding);

    /// The caller applies the pixels.
    static void ConvertToGreyScale(Engine::Texture2D& texture);
    static void ConvertToGreyScale(std::span<Engine::Color> colors);

    /// A new texture replaces the reference unless the size is already right; the old one is not destroyed.
    static void Resize(Engine::Ref<Engine::Texture2D>& texture, int width, int height, EInterpolation mode,
                       Engine::TextureFormat format);
    static void Resize(Engine::Ref<Engine::Texture2D>& texture, int width, int height, EInterpolation mode);
    static void Resize(Engine::Ref<Engine::Texture2D>& texture, float fact, EInterpolation mode,
                       Engine::TextureFormat format);
    static void Resize(Engine::Ref<Engine::Texture2D>& texture, float fact, EInterpolation mode);
    static void Resize(Engine::Ref<Engine::Texture2D>& texture, float widthFact, float heightFact, EInterpolation mode,
                       Engine::TextureFormat format);
    static void Resize(Engine::Ref<Engine::Texture2D>& texture, float widthFact, float heightFact, EInterpolation mode);

    /// The input times the factor; values are not clamped.
    static Engine::Color ProcessColor(const Engine::Color& input, const Engine::Color& src, const Engine::Color& dest,
                                      EBlendFactor factor, const Engine::Color& zero = s_Zero,
                                      const Engine::Color& one = s_One);

private:
    static Engine::Color WithoutInterpolation(float x, float y, int width, int height,
                                              std::span<const Engine::Color> colors);
    static Engine::Color LineareInterpolation(float x, float y, int width, int height,
                                              std::span<const Engine::Color> colors);
    static Engine::Color BilineareInterpolation(float x, float y, int width, int height,
                                                std::span<const Engine::Color> colors);
    /// The texture centred on a canvas of that size.
    static std::vector<Engine::Color> GetPixels(const Engine::Texture2D* texture, int width, int height,
                                                const Engine::Color& padding);
};

}  // namespace ZADidaz
