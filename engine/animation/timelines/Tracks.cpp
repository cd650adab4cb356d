/*
 * Supplies tracks that work as a whole: each gives the director a single endless span whose
 * function runs at every evaluation. The bound object and copies of the clip or marker lists are
 * taken when the spans are created, so later changes to them wait until the director builds its
 * list again.
 */
#include "engine/animation/timelines/Tracks.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

#include "engine/animation/clips/ClipMixer.h"
#include "engine/animation/timelines/PlayableDirector.h"
#include "engine/core/log/Log.h"

namespace Engine {
namespace {

const Registered<AnimationTrack> c_AnimationTrackType;
const Registered<ActivationTrack> c_ActivationTrackType;
const Registered<SignalTrack> c_SignalTrackType;

/// A track that works at every time of the timeline.
class WholeTrack : public PlayableBehaviour {
public:
    using Process = std::function<void(double time, bool isPlaying)>;

    // The span starts at 0, so the function receives the timeline's own time, and it has no end,
    // so it also runs at the timeline's last moment.
    static std::vector<TrackAsset::Span> Of(Process process) {
        return {{0.0, std::numeric_limits<double>::infinity(), std::make_shared<WholeTrack>(std::move(process))}};
    }

    explicit WholeTrack(Process process) : m_Process(std::move(process)) {}

    void ProcessFrame(double time, bool isPlaying) override { m_Process(time, isPlaying); }

private:
    Process m_Process;
};

}  // namespace

void AnimationTrack::Describe(TypeBuilder<AnimationTrack>& type) {
    type.Field("clip", &AnimationTrack::clip).Field("start", &AnimationTrack::start);
    type.Shorthand<std::vector<ClipCurve>>("curves", [](AnimationTrack& track, const auto& curves) {
        // Only a clip made by earlier curves is destroyed; one set through the clip field may have
        // other users.
        if (track.m_OwnClip) {
            Destroy(track.m_OwnClip.Get());
        }
        track.clip = Create<AnimationClip>();
        track.clip->curves = curves;
        track.m_OwnClip = track.clip;
    });
}

void AnimationTrack::TearDown() {
    TrackAsset::TearDown();
    if (m_OwnClip) {
        Destroy(m_OwnClip.Get());
    }
}

std::vector<TrackAsset::Span> AnimationTrack::CreatePlayables(PlayableDirector& director) {
    ClipMixer mixer(director.BoundObject(*this)->GetTransform());
    return WholeTrack::Of([mixer, clip = clip, start = start](double time, bool) mutable {
        // With a start of 2, timeline time 5 samples the clip at 3; before the start the clip time
        // is negative.
        mixer.Add(*clip, static_cast<float>(time - start), 1.0f);
        mixer.Apply(true);
    });
}

std::vector<TrackAsset::Span> ActivationTrack::CreatePlayables(PlayableDirector& director) {
    return WholeTrack::Of([object = director.BoundObject(*this), clips = clips](double time, bool) {
        const auto covers = [time](const TimelineClip& clip) { return time >= clip.start && time <= clip.End(); };
        if (object) {
            // Set at every evaluation, so a change made elsewhere lasts only until the next one.
            object->SetActive(std::ranges::any_of(clips, covers));
        }
    });
}

void SignalMarker::Describe(TypeBuilder<SignalMarker>& type) {
    type.Field("time", &SignalMarker::time).Field("name", &SignalMarker::name);
}

void SignalTrack::Describe(TypeBuilder<SignalTrack>& type) {
    type.Field("signals", &SignalTrack::signals);
}

double SignalTrack::Duration() const {
    // The maximum of an empty range is undefined, hence the separate zero.
    return signals.empty() ? 0.0 : std::ranges::max(signals, {}, &SignalMarker::time).time;
}

std::vector<TrackAsset::Span> SignalTrack::CreatePlayables(PlayableDirector& director) {
    const auto emit = [&director, object = director.BoundObject(*this)](const std::string& name) {
        if (!director.React(name) && object && !SendMessage(*object, name)) {
            Log::Warning(fmt::format("Nothing receives the signal '{}'", name), &director);
        }
    };
    std::optional<double> last;
    return WholeTrack::Of([emit, signals = signals, last](double time, bool isPlaying) mutable {
        // A play that begins, or begins again, includes the markers at its very start.
        const bool begins = !last || time < *last;
        // Markers count after this time and up to the present one: going from 1.0 to 1.5, a marker
        // at 1.5 is sent now and not in the next frame. A loop from 5 to 0.2 restarts just below
        // 0; a first evaluation starts just below its own time and so skips earlier markers.
        const double from = begins ? std::nextafter(last ? 0.0 : time, -1.0) : *last;
        // An evaluation outside a play forgets the last time, so the next playing one begins anew
        // instead of sending the markers in between.
        last = isPlaying ? std::optional(time) : std::nullopt;
        for (const SignalMarker& signal : signals) {
            if (isPlaying && signal.time > from && signal.time <= time) {
                emit(signal.name);
            }
        }
    });
}

}  // namespace Engine
