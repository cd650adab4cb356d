/*
 * Describes timeline data to the type system and works out what a director needs from it: how long
 * it lasts and which behaviour covers which seconds. Lengths are gathered from clip to track to
 * timeline.
 */
#include "engine/animation/timelines/TimelineAsset.h"

#include <algorithm>

namespace Engine {
namespace {

const Registered<TrackAsset> c_TrackAssetType;
const Registered<TimelineAsset> c_TimelineAssetType;

}  // namespace

void TimelineClip::Describe(TypeBuilder<TimelineClip>& type) {
    type.Field("start", &TimelineClip::start).Field("duration", &TimelineClip::duration);
    type.Field("asset", &TimelineClip::asset).Field("displayName", &TimelineClip::displayName);
}

void TrackAsset::Describe(TypeBuilder<TrackAsset>& type) {
    type.Field("clips", &TrackAsset::clips);
}

double TrackAsset::Duration() const {
    double end = 0.0;
    for (const TimelineClip& clip : clips) {
        end = std::max(end, clip.End());
    }
    return end;
}

// A clip without an asset, or whose asset makes no behaviour, gets no span, so there may be fewer
// spans than clips.
std::vector<TrackAsset::Span> TrackAsset::CreatePlayables(PlayableDirector& director) {
    std::vector<Span> spans;
    for (TimelineClip& clip : clips) {
        if (std::shared_ptr<PlayableBehaviour> behaviour = CreatePlayable(director, clip)) {
            spans.push_back({clip.start, clip.End(), std::move(behaviour)});
        }
    }
    return spans;
}

std::shared_ptr<PlayableBehaviour> TrackAsset::CreatePlayable(PlayableDirector& director, TimelineClip& clip) {
    return clip.asset ? clip.asset->CreatePlayable(director) : nullptr;
}

void TimelineAsset::Describe(TypeBuilder<TimelineAsset>& type) {
    type.Field("tracks", &TimelineAsset::tracks).Field("duration", &TimelineAsset::duration);
}

double TimelineAsset::Duration() const {
    double end = 0.0;
    for (const Ref<TrackAsset>& track : tracks) {
        end = std::max(end, track->Duration());
    }
    // A given duration wins even when it is shorter: with 5 given and clips up to 8, the timeline
    // lasts 5 seconds.
    return duration.value_or(end);
}

}  // namespace Engine
