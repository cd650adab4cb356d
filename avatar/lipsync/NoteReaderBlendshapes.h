#pragma once

#include <string>
#include <vector>

#include "engine/core/math/AnimationCurve.h"
#include "engine/scene/Behaviour.h"
#include "game/binding/variables/Families.h"

namespace Engine {
class SkinnedMeshRenderer;
}

namespace Quorvel {

/// Moves the mouth blend shapes of an avatar's face while a note is sung: the shape of the note's phoneme blends in,
/// and the mouth opens with the singer's microphone volume, or by a fixed amount for a bot. The mouth may stay
/// closed for a moment at the start or the end of the note, and closes between notes. `NoteReader` hands it the
/// notes. Times are in seconds of the scaled clock. Main thread only.
class NoteReaderBlendshapes : public Engine::Behaviour {
public:
    /// One mouth shape of the face; running values aside, it is content.
    struct BlendShapeInfo {
        static void Describe(Engine::TypeBuilder<BlendShapeInfo>& type);

        std::string phoneme;
        int index = -1;  // in the face mesh; -1 for none
        float maxWeight = 1.0f;
        float vowelChangeVelocity = 0.0f;
        float weight = 0.0f;
        float normalizedWeight = 0.0f;
    };

    /// The opening of a bot, which has no microphone.
    static constexpr float c_BotVolume = 0.3f;

    static void Describe(Engine::TypeBuilder<NoteReaderBlendshapes>& type);

    /// Starts a note at once in place of the running one; weights and opening glide on from where they are.
    void OnPhoenemeFounded(const std::string& phoneme, float Length, bool startClosed, bool endClosed);

    void SetIsBot(bool value) { isBot = value; }
    bool IsBot() const { return isBot; }
    const std::string& Phoneme() const { return phoneme; }
    float RemainingTime() const { return remainingTime; }
    float Volume() const { return volume; }
    const std::vector<BlendShapeInfo>& BlendShapes() const { return blendShapes; }

    Engine::AnimationCurve micVolumeCurve;
    Engine::Ref<DataAssets::Variables::FloatOnChangeVariable> micVolumeVariable;
    Engine::Ref<Engine::SkinnedMeshRenderer> skinnedMeshRenderer;
    std::vector<BlendShapeInfo> blendShapes;
    float closeDuration = 0.07f;
    float vowelChangeDuration = 0.5f;
    float globalIntensity = 1.0f;
    float timeClosing = 0.15f;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void LateUpdate() override;

private:
    bool IsInClosedWindow() const;
    void ZeroShapes();

    float closeVelocity_ = 0.0f;
    std::string phoneme;
    bool opendMouth = false;
    bool closeMouth = false;
    float micVolume = 0.0f;
    bool isBot = false;
    float volume = 0.0f;
    float remainingTime = 0.0f;
    float timeLenght = 0.0f;
};

}  // namespace Quorvel
