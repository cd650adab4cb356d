#pragma once

#include "engine/animation/clips/AnimationClip.h"
#include "engine/animation/timelines/TimelineAsset.h"

namespace Engine {

/// Plays a clip on the bound object and holds its ends. In content `curves` may stand for a clip of its own.
class AnimationTrack : public TrackAsset {
public:
    static void Describe(TypeBuilder<AnimationTrack>& type);

    double Duration() const override { return start + (clip ? clip->Length() : 0.0f); }
    std::vector<Span> CreatePlayables(PlayableDirector& director) override;

    Ref<AnimationClip> clip;
    double start = 0.0;

protected:
    void TearDown() override;

private:
    /// The clip that `curves` made, which nothing else owns: it goes with the track.
    Ref<AnimationClip> m_OwnClip;
};

/// Makes the bound object active inside its clips, their ends included, and inactive outside.
class ActivationTrack : public TrackAsset {
public:
    std::vector<Span> CreatePlayables(PlayableDirector& director) override;
};

/// In content `[time, name]`.
struct SignalMarker {
    static void Describe(TypeBuilder<SignalMarker>& type);

    double time = 0.0;
    std::string name;
};

/// When the playing timeline passes a marker, the director's reaction of that name runs; without one, the method of
/// that name is called on the bound object.
class SignalTrack : public TrackAsset {
public:
    static void Describe(TypeBuilder<SignalTrack>& type);

    double Duration() const override;
    std::vector<Span> CreatePlayables(PlayableDirector& director) override;

    std::vector<SignalMarker> signals;
};

}  // namespace Engine
