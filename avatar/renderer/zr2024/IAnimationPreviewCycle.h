#pragma once

#include <memory>

namespace Quorvel::ZR2024 {

/// What the 2024 renderer asks of the 2024 customisation screen: to cycle through the previewed dances and to stop.
/// The screen registers itself while it is open, and may be missing. Main thread only.
class IAnimationPreviewCycle {
public:
    virtual ~IAnimationPreviewCycle() = default;

    static std::shared_ptr<IAnimationPreviewCycle> Instance();
    static void SetInstance(std::weak_ptr<IAnimationPreviewCycle> cycle);

    virtual void StartPreviewAnimations() = 0;
    virtual void StopPreviewAnimations() = 0;
};

}  // namespace Quorvel::ZR2024
