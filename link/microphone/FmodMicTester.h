#pragma once

#include <atomic>
#include <span>

#include "link/microphone/FModMicrophone.h"

namespace Engine {
class Text;
}

namespace QBGame {

/// For the developer scene: a recorder that shows the sum of all the sound it has captured.
class FmodMicTester : public FModMicrophone {
public:
    static void Describe(Engine::TypeBuilder<FmodMicTester>& type);

    void StartMic() { StartRecording(); }
    void StopMic() { StopRecording(); }
    void LogDetails();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Accumulate(std::span<const float> samples);

    Engine::Ref<Engine::Text> m_Text;
    std::atomic<float> m_AccData = 0.0f;
};

}  // namespace QBGame
