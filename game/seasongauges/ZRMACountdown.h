#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"

namespace Quorvel {

/// Holds the texts and the fill of a season countdown for the layouts; it has no behaviour. The 2024 layouts leave
/// `_zrmaInnerTextDeselect` unset.
class ZRMACountdown : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<ZRMACountdown>& type);

    Engine::Ref<Engine::Text> _zrmaTopText;
    Engine::Ref<Engine::Text> _zrmaInnerText;
    Engine::Ref<Engine::Text> _zrmaInnerTextDeselect;
    Engine::Ref<Engine::Image> _zrmaFillImage;
};

}  // namespace Quorvel
