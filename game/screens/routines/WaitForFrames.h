#pragma once

namespace Quorvel {

/// A wait that lasts a number of frames, counted from the frame in which it is made. A routine that waits on it
/// goes on once `KeepWaiting` reads false. Main thread only.
class WaitForFrames {
public:
    /// A count of 0 or less ends at the first check.
    explicit WaitForFrames(int numberOfFrames);

    bool KeepWaiting() const;
    int TargetFrameCount() const { return _targetFrameCount; }

private:
    int _targetFrameCount;
};

}  // namespace Quorvel
