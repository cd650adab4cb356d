#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/Asset.h"

namespace Engine {

class PlayableDirector;

/// What one clip does in one play of a timeline.
class PlayableBehaviour {
public:
    virtual ~PlayableBehaviour() = default;

    virtual void OnPlayableCreate() {}
    /// The playing timeline has entered the clip.
    virtual void OnBehaviourPlay() {}
    /// It has left the clip, or was paused or stopped inside it.
    virtual void OnBehaviourPause() {}
    virtual void OnPlayableDestroy() {}

    /// Every evaluation inside the clip, with the seconds since its start.
    virtual void ProcessFrame(double /*time*/, bool /*isPlaying*/) {}
};

/// The data of a kind of clip.
class PlayableAsset : public DataAsset {
public:
    /// For a clip that gives no length of its own.
    virtual double Duration() const { return 5.0; }
    virtual std::shared_ptr<PlayableBehaviour> CreatePlayable(PlayableDirector& director) = 0;
};

struct TimelineClip {
    static void Describe(TypeBuilder<TimelineClip>& type);

    double End() const { return start + duration.value_or(asset ? asset->Duration() : 0.0); }

    double start = 0.0;
    std::optional<double> duration;
    Ref<PlayableAsset> asset;
    std::string displayName;
};

/// A row of clips. The director binds an object to it by its name.
class TrackAsset : public DataAsset {
public:
    static void Describe(TypeBuilder<TrackAsset>& type);

    struct Span {
        double start;
        double end;
        std::shared_ptr<PlayableBehaviour> behaviour;
    };

    virtual double Duration() const;

    /// One for each clip, unless the track plays as a whole.
    virtual std::vector<Span> CreatePlayables(PlayableDirector& director);

    std::vector<TimelineClip> clips;

protected:
    virtual std::shared_ptr<PlayableBehaviour> CreatePlayable(PlayableDirector& director, TimelineClip& clip);
};

class TimelineAsset : public DataAsset {
public:
    static void Describe(TypeBuilder<TimelineAsset>& type);

    /// Seconds: as given, else up to the end of the longest track.
    double Duration() const;

    std::vector<Ref<TrackAsset>> tracks;
    std::optional<double> duration;
};

}  // namespace Engine
