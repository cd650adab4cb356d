/*
 * Picks the unit names by edition; they are term keys, not display text, so a caller still passes
 * them through GaugeTexts::Translate.
 */
#include "game/seasongauges/GaugeUnits.h"

namespace Quorvel {

GaugeUnits GaugeUnits::Of(Engine::Edition edition) {
    if (edition == Engine::Edition::ZR2024) {
        return {"FestStageSelection/ZRMA/Months", "FestStageSelection/ZRMA/Days", "MainMenu/Shop/Hours",
                "MainMenu/Shop/Minutes", "MainMenu/Shop/Seconds"};
    }
    return {"Common/Months", "Common/Days", "Common/Hours", "Common/Minutes", "Common/Seconds"};
}

}  // namespace Quorvel
