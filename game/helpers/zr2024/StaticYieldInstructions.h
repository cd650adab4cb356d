#pragma once

#include "game/helpers/StaticYieldInstructions.h"

namespace Quorvel::ZR2024 {

/// The shared waits of the 2024 line, whose repeat delay is that of the 2024 game manager's input module. Main
/// thread only.
class StaticYieldInstructions {
public:
    static const Engine::Wait& EndOfFrame() { return Set().endOfFrame; }
    static const Engine::Wait& InputModuleRepeatDelay() { return Set().repeatDelay; }
    static const Engine::Wait& HalfSecondRealtime() { return Set().halfSecond; }

private:
    static const Quorvel::StaticYieldInstructions::Set& Set() {
        return Quorvel::StaticYieldInstructions::Waits(Engine::Edition::ZR2024);
    }
};

}  // namespace Quorvel::ZR2024
