/*
 * Animates the mouth from a note that was handed over earlier. OnPhoenemeFounded only stores the
 * note; Update then damps the opening and the weight of each shape and counts the note down, and
 * LateUpdate writes the combined result to the mesh. The opening and the mix of shapes are kept
 * apart: volume says how far the mouth opens, the normalized weights say in which form.
 */
#include "avatar/lipsync/NoteReaderBlendshapes.h"

#include "engine/core/math/Mathf.h"
#include "engine/core/reflection/TypeOf.h"
#include "engine/core/time/Time.h"
#include "engine/graphics/meshes/SkinnedMeshRenderer.h"

namespace Quorvel {
namespace {

const Engine::Registered<NoteReaderBlendshapes> c_NoteReaderBlendshapesType;
const Engine::Registered<NoteReaderBlendshapes::BlendShapeInfo> c_BlendShapeInfoType(
    "NoteReaderBlendshapes.BlendShapeInfo");

constexpr float c_NoSpeedLimit = std::numeric_limits<float>::infinity();

}  // namespace

void NoteReaderBlendshapes::BlendShapeInfo::Describe(Engine::TypeBuilder<BlendShapeInfo>& type) {
    type.Field("phoneme", &BlendShapeInfo::phoneme);
    type.Field("index", &BlendShapeInfo::index);
    type.Field("maxWeight", &BlendShapeInfo::maxWeight);
}

void NoteReaderBlendshapes::Describe(Engine::TypeBuilder<NoteReaderBlendshapes>& type) {
    type.Field("micVolumeCurve", &NoteReaderBlendshapes::micVolumeCurve);
    type.Field("micVolumeVariable", &NoteReaderBlendshapes::micVolumeVariable);
    type.Field("skinnedMeshRenderer", &NoteReaderBlendshapes::skinnedMeshRenderer);
    type.Field("blendShapes", &NoteReaderBlendshapes::blendShapes);
    type.Field("closeDuration", &NoteReaderBlendshapes::closeDuration);
    type.Field("vowelChangeDuration", &NoteReaderBlendshapes::vowelChangeDuration);
    type.Field("globalIntensity", &NoteReaderBlendshapes::globalIntensity);
    type.Field("timeClosing", &NoteReaderBlendshapes::timeClosing);
}

void NoteReaderBlendshapes::OnPhoenemeFounded(const std::string& phoneme, float Length, bool startClosed,
                                              bool endClosed) {
    this->phoneme = phoneme;
    remainingTime = Length;
    // Stays fixed while remainingTime runs down, so the difference between the two is the time
    // already sung.
    timeLenght = Length;
    opendMouth = startClosed;
    closeMouth = endClosed;
}

bool NoteReaderBlendshapes::IsInClosedWindow() const {
    // For a note of 1 s and a timeClosing of 0.15 s, the mouth is held closed while more than 0.85
    // s or less than 0.15 s remain, each end only if its flag is set.
    return (opendMouth && remainingTime > timeLenght - timeClosing) || (closeMouth && remainingTime < timeClosing);
}

void NoteReaderBlendshapes::Update() {
    const float deltaTime = Engine::Time::Delta();
    // Without a variable micVolume keeps its last value.
    if (micVolumeVariable) {
        micVolume = micVolumeCurve.Evaluate(micVolumeVariable->Value());
    }
    float target = 0.0f;
    if (remainingTime != 0.0f) {
        if (isBot) {
            target = c_BotVolume;
        } else if (micVolume > Engine::Mathf::Epsilon) {
            target = micVolume;
        }
    }
    volume = Engine::Mathf::SmoothDamp(volume, target, closeVelocity_, closeDuration, c_NoSpeedLimit, deltaTime);

    const bool closed = IsInClosedWindow();
    float sum = 0.0f;
    for (BlendShapeInfo& shape : blendShapes) {
        const float shapeTarget = !closed && !phoneme.empty() && shape.phoneme == phoneme ? 1.0f : 0.0f;
        shape.weight = Engine::Mathf::SmoothDamp(shape.weight, shapeTarget, shape.vowelChangeVelocity,
                                                 vowelChangeDuration, c_NoSpeedLimit, deltaTime);
        sum += shape.weight;
    }
    for (BlendShapeInfo& shape : blendShapes) {
        // Weights of 0.6 and 0.2 become 0.75 and 0.25, so a half-finished change of vowel does not
        // shrink the mouth. The test avoids a division by zero when no shape has any weight.
        shape.normalizedWeight = sum > 0.0f ? shape.weight / sum : 0.0f;
    }

    // Counted down last, so the first frame of a note sees its full length. The frame that uses up
    // the time keeps the phoneme; the next one clears it.
    if (remainingTime > 0.0f) {
        remainingTime -= deltaTime;
    } else {
        phoneme.clear();
        remainingTime = 0.0f;
        timeLenght = 0.0f;
    }
}

void NoteReaderBlendshapes::LateUpdate() {
    if (!skinnedMeshRenderer) {
        return;
    }
    // The loop below adds to the weight it reads back, so last frame's values have to go first.
    ZeroShapes();
    // Entries that share a blend shape add up.
    for (const BlendShapeInfo& shape : blendShapes) {
        if (shape.index < 0) {
            continue;
        }
        const float current = skinnedMeshRenderer->GetBlendShapeWeight(shape.index);
        // A share of 0.5 with maxWeight 1 and the bot's volume of 0.3 adds 15, on a scale where
        // 100 is the full shape.
        const float added = shape.normalizedWeight * shape.maxWeight * volume * 100.0f;
        skinnedMeshRenderer->SetBlendShapeWeight(shape.index, globalIntensity * (current + added));
    }
}

void NoteReaderBlendshapes::OnEnable() {
    if (skinnedMeshRenderer) {
        // Clears the mesh only; the note and the damped values are kept.
        ZeroShapes();
    }
}

void NoteReaderBlendshapes::OnDisable() {
    if (skinnedMeshRenderer) {
        ZeroShapes();
    }
}

// Callers check skinnedMeshRenderer first, as it is used here without a test.
void NoteReaderBlendshapes::ZeroShapes() {
    for (const BlendShapeInfo& shape : blendShapes) {
        if (shape.index >= 0) {
            skinnedMeshRenderer->SetBlendShapeWeight(shape.index, 0.0f);
        }
    }
}

}  // namespace Quorvel
