#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine::Audio {

class Dsp;
class MixNode;

/// A point of a fader's fade: the volume scale at a mixer frame.
struct FadePoint {
    std::uint64_t Clock;
    float Volume;
};

/// One change to the mix, as the main thread sends it to the mixer. A change that replaces a list carries the new
/// list; the mixer swaps it with its own, so that the old one comes back in the same change and the main thread frees
/// it. Nothing here allocates when it is moved.
struct MixChange {
    enum class Kind { None, Inputs, Chain, FadePoints, Pause, Stop, Position };

    Kind What = Kind::None;
    std::shared_ptr<MixNode> Node;  // held, so that the node outlives the change
    std::vector<std::shared_ptr<MixNode>> Inputs;
    std::vector<std::shared_ptr<Dsp>> Chain;
    std::vector<FadePoint> FadePoints;
    double Position = 0.0;  // frames of the sound
    bool Paused = false;
};

}  // namespace Engine::Audio
