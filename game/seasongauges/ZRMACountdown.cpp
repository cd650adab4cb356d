/*
 * Registers the countdown under its type name and describes its four references by field name,
 * with no code here that reads or writes them.
 */
#include "game/seasongauges/ZRMACountdown.h"

namespace Quorvel {
namespace {

const Engine::Registered<ZRMACountdown> c_ZRMACountdownType("Quorvel.ZRMACountdown");

}  // namespace

void ZRMACountdown::Describe(Engine::TypeBuilder<ZRMACountdown>& type) {
    type.Field("_zrmaTopText", &ZRMACountdown::_zrmaTopText);
    type.Field("_zrmaInnerText", &ZRMACountdown::_zrmaInnerText);
    type.Field("_zrmaInnerTextDeselect", &ZRMACountdown::_zrmaInnerTextDeselect);
    type.Field("_zrmaFillImage", &ZRMACountdown::_zrmaFillImage);
}

}  // namespace Quorvel
