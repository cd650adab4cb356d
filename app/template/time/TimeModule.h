#pragma once

#include <vector>

#include "app/template/time/BaseTimeModule.h"
#include "app/template/time/TimeCounter.h"

namespace QBGame::Gameplay {

/// The time module of a level: it drives the engine's time scale and holds the time windows by which old records are
/// grouped, measured back from the game clock.
class TimeModule : public BaseTimeModule<TimeCounter> {
public:
    void Initialize() override;

    /// The first window whose bound reaches the stamp's age; the last one for anything older. Without a game clock the
    /// age is measured from 0.
    static int GetTimeIdx(float timeStamp, Engine::Edition edition = Engine::CreationEdition());
    static int GetTimesCount(Engine::Edition edition = Engine::CreationEdition());

protected:
    void OnUpdate() override;
};

}  // namespace QBGame::Gameplay
