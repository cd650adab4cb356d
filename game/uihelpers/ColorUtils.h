#pragma once

#include <map>
#include <string>

#include "engine/core/math/Color.h"

namespace Quorvel {

/// Named colours, and a colour with another alpha. Class-wide; main thread only.
class ColorUtils {
public:
    /// Fourteen named colours ("navy" to "gold"), set up on first use.
    static const std::map<std::string, Engine::Color>& Named();

    static Engine::Color GetColorWithAlpha(Engine::Color color, float alpha);
    /// Alpha 0 when `transparent`, else 1.
    static Engine::Color GetColorWithAlpha(Engine::Color color, bool transparent);
};

}  // namespace Quorvel
