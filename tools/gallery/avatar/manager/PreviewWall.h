#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"

namespace Engine {
class RawImage;
}  // namespace Engine

namespace Gallery {

/// Fills the player's save with random 2025 looks and shows the previews that the avatar manager photographs of them
/// after the load, one at a time, in the scene's images. The same seed gives the same looks. Main thread.
class PreviewWall : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<PreviewWall>& type);

    /// Puts looks drawn from `seed` into the save and loads it.
    void Draw(int seed);
    void DrawNext() { Draw(m_Seed + 1); }

protected:
    void Start() override;
    void Update() override;

private:
    std::vector<Engine::Ref<Engine::RawImage>> m_Images;
    int m_Seed = 2025;
};

}  // namespace Gallery
