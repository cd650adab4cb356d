#pragma once

#include "avatar/bake/TextureBaker.h"
#include "engine/core/math/Color.h"
#include "engine/core/object/Object.h"
#include "engine/graphics/textures/RenderTexture.h"
#include "engine/graphics/textures/Texture2D.h"

namespace Quorvel {

/// A texture baker on an object of its own, with the shipped baking material.
Engine::Ref<TextureBaker> MakeTextureBaker();

Engine::Ref<Engine::Texture2D> Solid(const Engine::Color& color);
/// A lower and an upper row, which fill the lower and upper halves of a bake.
Engine::Ref<Engine::Texture2D> TwoRows(const Engine::Color& lower, const Engine::Color& upper);

Engine::Color ReadPixel(Engine::RenderTexture& texture, int x, int y);
void ExpectPixel(Engine::RenderTexture& texture, int x, int y, const Engine::Color& expected);

template <class T>
int CountLive() {
    int count = 0;
    for (const Engine::Ref<Engine::Object>& object : Engine::ObjectStore::All()) {
        if (dynamic_cast<T*>(object.Get()) != nullptr) {
            ++count;
        }
    }
    return count;
}

}  // namespace Quorvel
