#pragma once

#include "engine/core/object/Event.h"
#include "engine/graphics/materials/Material.h"
#include "engine/graphics/rendering/Drawable.h"
#include "engine/graphics/textures/Bitmap.h"
#include "engine/graphics/textures/RenderTexture.h"

/// Whole pictures. Everything that draws makes a graphics context if there is none yet. Main thread only.
namespace Engine::Graphics {

/// Raised before anything is collected for a frame or for a camera that renders on demand: the last moment to bring
/// layout and geometry up to date.
Event<>& OnWillRender();

/// Draws the enabled cameras and then the overlay to the screen.
void RenderFrame();
/// Draws the same into an opaque picture of the screen's size.
Bitmap CaptureFrame();

/// Stretches a texture over the whole target, replacing what was there. A null target is the screen. The target
/// becomes the active one.
void Blit(Texture* source, RenderTexture* target);
/// Draws a material over the whole target. A source, if given, is its "_MainTex".
void Blit(Texture* source, RenderTexture* target, const Material& material);
/// The same over a target first cleared to `clear`, in the same pass: cheaper than filling the target with a blit of
/// its own, which draws every pixel and waits for a pass more on the software driver.
void Blit(Texture* source, RenderTexture* target, const Material& material, const Color& clear);

/// The view whose world is pixels from the bottom left of a target of that size.
RenderView OverlayView(Vector2Int size);

}  // namespace Engine::Graphics
