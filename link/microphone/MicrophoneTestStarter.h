#pragma once

#include <atomic>
#include <memory>

#include "framework/object/QBBehaviour.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace QBGame {

/// For the developer scene: starts one of the two recorders and shows its energy, with the highest and lowest so far.
/// The recorder runs on when this is destroyed.
class MicrophoneTestStarter : public ZADidaz::QBBehaviour {
public:
    static void Describe(Engine::TypeBuilder<MicrophoneTestStarter>& type);

protected:
    void Start() override;
    void Update() override;

private:
    bool m_UseFmod = false;
    Engine::Ref<Engine::Image> m_SoundIndicatorFill;
    Engine::Ref<Engine::Text> m_MaxVolume;
    Engine::Ref<Engine::Text> m_MinVolume;
    // Shared with the mixer thread's handler, which may outlast this by a block.
    std::shared_ptr<std::atomic<float>> m_Energy = std::make_shared<std::atomic<float>>(0.0f);
};

}  // namespace QBGame
