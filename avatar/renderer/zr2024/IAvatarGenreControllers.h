#pragma once

#include <memory>
#include <vector>

#include "engine/core/object/Ref.h"
#include "game/songs/Genre.h"

namespace Engine {
class AnimatorOverrideController;
}  // namespace Engine

namespace Quorvel::ZR2024 {

/// One pair of the 2024 avatar manager's table of in-game animations.
struct GenreOverrideController {
    Genre genre = Genre::Pop;
    Engine::Ref<Engine::AnimatorOverrideController> controller;
};

/// What the 2024 renderer asks of the 2024 avatar manager: its table of in-game animations by song genre, which an
/// animation choice rewrites for every body of that genre. The manager registers itself and may be missing. Main
/// thread only.
class IAvatarGenreControllers {
public:
    virtual ~IAvatarGenreControllers() = default;

    static std::shared_ptr<IAvatarGenreControllers> Instance();
    static void SetInstance(std::weak_ptr<IAvatarGenreControllers> controllers);

    /// The table itself, in its order.
    virtual std::vector<GenreOverrideController>& OverrideControllers() = 0;
    /// The first pair's controller when no pair has the genre.
    virtual Engine::Ref<Engine::AnimatorOverrideController> GetOverrideController(Genre genre) = 0;
};

/// What the 2024 renderer asks of the 2024 customisation screen: to cycle through the previewed dances and to stop.
/// The screen registers itself while it is open.
class IAnimationPreviewCycle {
public:
    virtual ~IAnimationPreviewCycle() = default;

    static std::shared_ptr<IAnimationPreviewCycle> Instance();
    static void SetInstance(std::weak_ptr<IAnimationPreviewCycle> cycle);

    virtual void StartPreviewAnimations() = 0;
    virtual void StopPreviewAnimations() = 0;
};

}  // namespace Quorvel::ZR2024
