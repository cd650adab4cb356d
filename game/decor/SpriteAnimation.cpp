#include "game/decor/SpriteAnimation.h"

#include <algorithm>

#include "engine/core/text/Culture.h"

namespace Quorvel {
namespace {

const Engine::Registered<SpriteAnimation> c_SpriteAnimationType("Quorvel.SpriteAnimation");

/// By name in the current culture; a missing sprite goes after every present one.
bool ComesBefore(const Engine::Ref<Engine::Sprite>& a, const Engine::Ref<Engine::Sprite>& b) {
    if (a.Get() == b.Get() || !a) {
        return false;
    }
    if (!b) {
        return true;
    }
    return Engine::Culture::Current().Compare(a->Name(), b->Name()) < 0;
}

}  // namespace

void SpriteAnimation::Describe(Engine::TypeBuilder<SpriteAnimation>& type) {
    type.Field("frames", &SpriteAnimation::frames);
    type.Field("spriteAtlas", &SpriteAnimation::spriteAtlas);
    type.Field("loop", &SpriteAnimation::loop);
    type.Field("play", &SpriteAnimation::play);
    type.Field("currentFrame", &SpriteAnimation::currentFrame);
    type.Field("prevFrame", &SpriteAnimation::prevFrame);
    type.Field("reset", &SpriteAnimation::reset);
    type.Method("Play", &SpriteAnimation::Play);
}

void SpriteAnimation::Awake() {
    outputRenderer = GetComponent<Engine::SpriteRenderer>();
    if (spriteAtlas) {
        frames = spriteAtlas->GetSprites();
    }
    std::ranges::stable_sort(frames, ComesBefore);
}

void SpriteAnimation::OnEnable() {
    reset = false;
    prevFrame = -1;
}

void SpriteAnimation::Update() {
    if (currentFrame != prevFrame) {
        if (!play || reset) {
            if (outputRenderer) {
                outputRenderer->SetSprite(nullptr);
            }
        } else {
            Play();
        }
    }
    // One behind, so that the step runs again next frame unless a clip holds the frame there.
    prevFrame = currentFrame - 1;
}

void SpriteAnimation::Play() {
    if (outputRenderer) {
        outputRenderer->SetEnabled(true);
    }
    if (!reset && spriteAtlas) {
        Animate();
        if (loop) {
            ++currentFrame;
        }
    }
    if (currentFrame >= static_cast<std::int32_t>(frames.size())) {
        currentFrame = 0;
        if (!loop) {
            reset = true;
        }
    }
}

void SpriteAnimation::Animate() {
    const auto count = static_cast<std::int32_t>(frames.size());
    const std::int32_t index = currentFrame == 0 ? count - 1 : currentFrame - 1;
    // A frame keyed past the end, or an empty atlas, leaves the shown sprite as it is.
    if (index < 0 || index >= count || !outputRenderer) {
        return;
    }
    outputRenderer->SetSprite(frames[static_cast<std::size_t>(index)].Get());
}

}  // namespace Quorvel
