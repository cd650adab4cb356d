/*
 * Works on textures through plain colour lists: pixels are read out, computed on the processor and
 * written into a texture. Blending lays both inputs on canvases of equal size and adds them after
 * weighting each by its factor. Resizing walks the target pixels and asks one of three samplers
 * for a colour at the matching source position. A screenshot borrows the cameras for one render,
 * turns the pixels if needed and then puts the cameras back.
 */
#include "framework/textures/Tex.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/cameras/Camera.h"
#include "engine/graphics/textures/RenderTexture.h"
#include "framework/math/PerAxis.h"

namespace ZADidaz {

using Engine::Color;

namespace {

int FloorToInt(float value) {
    return static_cast<int>(std::floor(value));
}

}  // namespace

// Both sides of a blend come through here: src and dest stay the same for the two calls, and only
// input changes. The colours zero and one replace the usual constants for Zero, InvSrcColor and
// InvDestColor; the inverted alpha factors use a plain 1.
Color Tex::ProcessColor(const Color& input, const Color& src, const Color& dest, EBlendFactor factor, const Color& zero,
                        const Color& one) {
    switch (factor) {
        case EBlendFactor::Zero:
            return zero;
        case EBlendFactor::One:
            return input;
        case EBlendFactor::SrcColor:
            return input * src;
        case EBlendFactor::InvSrcColor:
            return input * (one - src);
        case EBlendFactor::SrcAlpha:
            return input * src.a;
        case EBlendFactor::InvSrcAlpha:
            return input * (1 - src.a);
        case EBlendFactor::DestAlpha:
            return input * dest.a;
        case EBlendFactor::InvDestAlpha:
            return input * (1 - dest.a);
        case EBlendFactor::DestColor:
            return input * dest;
        case EBlendFactor::InvDestColor:
            return input * (one - dest);
        // The alpha keeps a factor of 1, unlike the colour channels. With src.a = 0.75 and dest.a
        // = 0.5, f is min(0.75, 0.5) = 0.5.
        case EBlendFactor::SrcAlphaSat: {
            const float f = std::min(src.a, 1 - dest.a);
            return {input.r * f, input.g * f, input.b * f, input.a};
        }
    }
    // Reached only by a value outside the enumeration, which then acts like One.
    return input;
}

// Blending -----------------------------------------------------------------------------------------------------------

Engine::Ref<Engine::Texture2D> Tex::BlendTextures(Engine::Texture2D* src, Engine::Texture2D* dst) {
    return BlendTextures(src, dst, EBlendFactor::SrcAlpha, EBlendFactor::InvSrcAlpha);
}

Engine::Ref<Engine::Texture2D> Tex::BlendTextures(Engine::Texture2D* src, Engine::Texture2D* dst,
                                                  EBlendFactor srcFactor, EBlendFactor dstFactor) {
    // These checks come first because Blend reads the size of both textures at once. The result
    // may thus be one of the inputs, so a caller must not destroy it as if it were always new. Two
    // missing textures give null.
    if (src == nullptr) {
        return dst;
    }
    if (dst == nullptr) {
        return src;
    }
    return Blend(src, dst, srcFactor, dstFactor, s_Zero, s_One, s_Padding);
}

Engine::Ref<Engine::Texture2D> Tex::Blend(const Engine::Texture2D* src, const Engine::Texture2D* dst,
                                          EBlendFactor srcFactor, EBlendFactor dstFactor, const Color& zero,
                                          const Color& one, const Color& padding) {
    // Width and height are chosen separately, so a 4 x 2 and a 2 x 4 texture give a 4 x 4 canvas,
    // with padding around both.
    const int width = std::max(src->Width(), dst->Width());
    const int height = std::max(src->Height(), dst->Height());
    const std::vector<Color> first = GetPixels(src, width, height, padding);
    const std::vector<Color> second = GetPixels(dst, width, height, padding);
    std::vector<Color> blended(first.size());
    for (size_t index = 0; index < blended.size(); ++index) {
        const Color& c1 = first[index];
        const Color& c2 = second[index];
        // With SrcAlpha and InvSrcAlpha, half-transparent red over blue gives 0.5 red plus 0.5
        // blue. Where the source is only clear padding, its weight is 0 and the other's is 1, so
        // the destination comes through unchanged.
        blended[index] =
            ProcessColor(c1, c1, c2, srcFactor, zero, one) + ProcessColor(c2, c1, c2, dstFactor, zero, one);
    }
    const Engine::Ref<Engine::Texture2D> result =
        Engine::Texture2D::Create(width, height, Engine::TextureFormat::ARGB32, false);
    result->SetPixels(blended);
    result->Apply();
    return result;
}

// The canvas must be at least as large as the texture in both directions, or the offsets turn
// negative and the writes leave the list. Blend ensures this by taking the larger sizes.
std::vector<Color> Tex::GetPixels(const Engine::Texture2D* texture, int width, int height, const Color& padding) {
    std::vector<Color> canvas(static_cast<size_t>(width) * static_cast<size_t>(height), padding);
    if (texture == nullptr) {
        return canvas;
    }
    // An odd remainder goes to the right and the top: a texture 2 wide on a canvas 5 wide starts
    // at (5 - 2) / 2 = 1, leaving one column before it and two after.
    const int offsetX = (width - texture->Width()) / 2;
    const int offsetY = (height - texture->Height()) / 2;
    const std::vector<Color> pixels = texture->GetPixels();
    for (int j = 0; j < texture->Height(); ++j) {
        for (int i = 0; i < texture->Width(); ++i) {
            canvas[static_cast<size_t>(offsetX + i + width * (offsetY + j))] =
                pixels[static_cast<size_t>(i + texture->Width() * j)];
        }
    }
    return canvas;
}

// Greyscale ----------------------------------------------------------------------------------------------------------

void Tex::ConvertToGreyScale(Engine::Texture2D& texture) {
    std::vector<Color> pixels = texture.GetPixels();
    ConvertToGreyScale(pixels);
    texture.SetPixels(pixels);
}

void Tex::ConvertToGreyScale(std::span<Color> colors) {
    for (Color& color : colors) {
        color = Matht::ConvertToGreyScale(color);
    }
}

// Resizing -----------------------------------------------------------------------------------------------------------

void Tex::Resize(Engine::Ref<Engine::Texture2D>& texture, int width, int height, EInterpolation mode,
                 Engine::TextureFormat format) {
    const Engine::Texture2D& source = *texture;
    // The format is not compared, so a texture of the right size stays as it is even when another
    // format is asked for.
    if (width == source.Width() && height == source.Height()) {
        return;
    }
    ColorInterpolation sampler = WithoutInterpolation;
    if (mode == EInterpolation::Lineare) {
        sampler = LineareInterpolation;
    } else if (mode == EInterpolation::Bilineare) {
        sampler = BilineareInterpolation;
    }
    const std::vector<Color> colors = source.GetPixels();
    // Source pixels per target pixel. From 4 to 8 columns the step is 0.5, and the last column
    // samples at 0.5 * 7 = 3.5, still inside the source.
    const float stepX = static_cast<float>(source.Width()) / static_cast<float>(width);
    const float stepY = static_cast<float>(source.Height()) / static_cast<float>(height);
    std::vector<Color> pixels(static_cast<size_t>(width) * static_cast<size_t>(height));
    for (int j = 0; j < height; ++j) {
        for (int i = 0; i < width; ++i) {
            pixels[static_cast<size_t>(i + width * j)] = sampler(
                stepX * static_cast<float>(i), stepY * static_cast<float>(j), source.Width(), source.Height(), colors);
        }
    }
    // From here on source must not be used, because it refers to the texture that this reference
    // gives up. Its pixels and size have been read by now.
    texture = Engine::Texture2D::Create(width, height, format, false);
    texture->SetPixels(pixels);
    texture->Apply();
}

void Tex::Resize(Engine::Ref<Engine::Texture2D>& texture, int width, int height, EInterpolation mode) {
    Resize(texture, width, height, mode, texture->Format());
}

// The two equal float arguments select the overload with factors. Whole numbers in their place
// would select the one that takes a size in pixels.
void Tex::Resize(Engine::Ref<Engine::Texture2D>& texture, float fact, EInterpolation mode,
                 Engine::TextureFormat format) {
    Resize(texture, fact, fact, mode, format);
}

void Tex::Resize(Engine::Ref<Engine::Texture2D>& texture, float fact, EInterpolation mode) {
    Resize(texture, fact, fact, mode, texture->Format());
}

void Tex::Resize(Engine::Ref<Engine::Texture2D>& texture, float widthFact, float heightFact, EInterpolation mode,
                 Engine::TextureFormat format) {
    // Each side is rounded down by itself, so the proportions can shift slightly: 5 x 4 at a
    // factor of 0.5 becomes 2 x 2.
    const int width = FloorToInt(static_cast<float>(texture->Width()) * widthFact);
    const int height = FloorToInt(static_cast<float>(texture->Height()) * heightFact);
    Resize(texture, width, height, mode, format);
}

void Tex::Resize(Engine::Ref<Engine::Texture2D>& texture, float widthFact, float heightFact, EInterpolation mode) {
    Resize(texture, widthFact, heightFact, mode, texture->Format());
}

// Takes the pixel whose cell holds the point. At (2.5, 1) in a source 4 wide that is index 2 + 4 *
// 1 = 6. The height is there only to fit ColorInterpolation.
Color Tex::WithoutInterpolation(float x, float y, int width, int /*height*/, std::span<const Color> colors) {
    return colors[static_cast<size_t>(FloorToInt(x) + width * FloorToInt(y))];
}

// Mixes the pixel with its diagonal neighbour, weighted by the fraction of x alone. At (1.25, 2.5)
// that is 0.75 of pixel (1, 2) and 0.25 of pixel (2, 3).
Color Tex::LineareInterpolation(float x, float y, int width, int height, std::span<const Color> colors) {
    const int ix = FloorToInt(x);
    const int iy = FloorToInt(y);
    const float fx = x - static_cast<float>(ix);
    const int x1 = std::min(ix + 1, width - 1);
    const int y1 = std::min(iy + 1, height - 1);
    const auto at = [&](int i, int j) { return colors[static_cast<size_t>(i + width * j)]; };
    return at(ix, iy) * (1 - fx) + at(x1, y1) * fx;
}

Color Tex::BilineareInterpolation(float x, float y, int width, int height, std::span<const Color> colors) {
    const int ix = FloorToInt(x);
    const int iy = FloorToInt(y);
    const float fx = x - static_cast<float>(ix);
    const float fy = y - static_cast<float>(iy);
    // In the last column or row the neighbour is the pixel itself, which keeps the index inside
    // the list.
    const int x1 = std::min(ix + 1, width - 1);
    const int y1 = std::min(iy + 1, height - 1);
    const auto at = [&](int i, int j) { return colors[static_cast<size_t>(i + width * j)]; };
    // The four weights add up to 1. For fx = 0.25 and fy = 0.5 they are 0.375, 0.125, 0.375 and
    // 0.125.
    return at(ix, iy) * ((1 - fx) * (1 - fy)) + at(x1, iy) * (fx * (1 - fy)) + at(ix, y1) * ((1 - fx) * fy) +
           at(x1, y1) * (fx * fy);
}

// Screenshot ---------------------------------------------------------------------------------------------------------

Engine::Ref<Engine::Texture2D> Tex::Screenshot(Engine::Camera& camera, Engine::DeviceOrientation orientation) {
    const Engine::Vector2Int screen = Engine::Device::Profile().ScreenSize;
    const int width = screen.x;
    const int height = screen.y;
    const Engine::Ref<Engine::RenderTexture> previousTarget = camera.TargetTexture();
    const Engine::Ref<Engine::RenderTexture> target = Engine::RenderTexture::Create(width, height, 24);

    // Remembers just the cameras that were on, so that those already off stay off afterwards. The
    // given camera is among them if it was on.
    std::vector<Engine::Ref<Engine::Camera>> disabled;
    for (const Engine::Ref<Engine::Camera>& other : Engine::Camera::AllCameras()) {
        if (other && other->Enabled()) {
            other->SetEnabled(false);
            disabled.push_back(other);
        }
    }
    camera.SetEnabled(true);
    camera.SetTargetTexture(target.Get());
    camera.Render();
    // ReadPixels takes no source, so the target has to be the active render texture before the
    // call.
    Engine::RenderTexture::SetActive(target.Get());
    Engine::Ref<Engine::Texture2D> read = Engine::Texture2D::Create(width, height, Engine::TextureFormat::RGB24, false);
    read->ReadPixels(Engine::Rect(0, 0, static_cast<float>(width), static_cast<float>(height)));
    read->Apply();

    Engine::Ref<Engine::Texture2D> result = read;
    if (orientation != Engine::DeviceOrientation::Portrait) {
        const bool upsideDown = orientation == Engine::DeviceOrientation::PortraitUpsideDown;
        const int turnedWidth = upsideDown ? width : height;
        const int turnedHeight = upsideDown ? height : width;
        const std::vector<Color> source = read->GetPixels();
        std::vector<Color> turned(source.size());
        for (int j = 0; j < height; ++j) {
            for (int i = 0; i < width; ++i) {
                // The default is a quarter turn anticlockwise, used for every orientation not
                // named here. In a picture 4 wide and 3 high, pixel (0, 0) goes to (2, 0);
                // LandscapeLeft turns clockwise and sends it to (0, 3).
                int x = height - 1 - j;
                int y = i;
                if (upsideDown) {
                    x = width - 1 - i;
                    y = height - 1 - j;
                } else if (orientation == Engine::DeviceOrientation::LandscapeLeft) {
                    x = j;
                    y = width - 1 - i;
                }
                turned[static_cast<size_t>(x + turnedWidth * y)] = source[static_cast<size_t>(i + width * j)];
            }
        }
        result = Engine::Texture2D::Create(turnedWidth, turnedHeight, Engine::TextureFormat::RGB24, false);
        result->SetPixels(turned);
        result->Apply();
        // Only the turned copy is handed out, so the first texture has to go. In portrait it is
        // itself the result and is kept.
        Engine::Destroy(read.Get());
    }

    // Switched off first and then on again through the list, the camera ends up as it was before
    // the call.
    camera.SetEnabled(false);
    for (const Engine::Ref<Engine::Camera>& other : disabled) {
        if (other) {
            other->SetEnabled(true);
        }
    }
    // The target is released by the camera and as the active texture before it is destroyed.
    camera.SetTargetTexture(previousTarget.Get());
    Engine::RenderTexture::SetActive(nullptr);
    Engine::Destroy(target.Get());
    return result;
}

}  // namespace ZADidaz
