#pragma once

#include <cstdint>
#include <vector>

#include "engine/graphics/effects/SpriteRenderer.h"
#include "engine/graphics/textures/Sprite.h"
#include "engine/scene/Behaviour.h"

namespace Quorvel {

/// A flip-book: shows the sprites of an atlas, sorted by name, on its own sprite renderer. Looping, it steps one frame
/// each rendered frame, starting with the last sprite; otherwise whatever sets `currentFrame` (an animation clip)
/// chooses the frame, and the renderer goes blank once the end is reached. Main thread only.
class SpriteAnimation : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<SpriteAnimation>& type);

    void Play();
    /// Shows the frame before `currentFrame`, or the last one for 0. A frame number outside the sprites shows
    /// nothing new.
    virtual void Animate();

    std::vector<Engine::Ref<Engine::Sprite>> frames;
    Engine::Ref<Engine::SpriteAtlas> spriteAtlas;
    bool loop = false;
    bool play = false;
    Engine::Ref<Engine::SpriteRenderer> outputRenderer;
    std::int32_t currentFrame = 0;
    std::int32_t prevFrame = 0;
    bool reset = false;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
};

}  // namespace Quorvel
