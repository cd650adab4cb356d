/*
 * Draws one gift from the numbers handed in and stores none of them, so new progress needs another
 * RenderData call.
 */
#include "game/progressscreens/ZRMAGift.h"

#include "engine/scene/GameObject.h"

namespace Quorvel {
namespace {

const Engine::Registered<ZRMAGift> c_ZRMAGiftType("Quorvel.ZRMAGift");

}  // namespace

void ZRMAGift::Describe(Engine::TypeBuilder<ZRMAGift>& type) {
    type.Field("checkIcon", &ZRMAGift::checkIcon);
    type.Field("slider", &ZRMAGift::slider);
}

void ZRMAGift::RenderData(bool isCheck, float valueNeeded, float previousStepValueNeeded, float currentValue) {
    if (checkIcon) {
        checkIcon->SetActive(isCheck);
    }
    if (!slider) {
        return;
    }
    // Equal needs would make the division below divide by zero.
    if (valueNeeded == previousStepValueNeeded) {
        slider->SetValue(1.0f);
        return;
    }
    // From 20 to 40 with a current value of 25 this gives 5 / 20 = 0.25.
    slider->SetValue((currentValue - previousStepValueNeeded) / (valueNeeded - previousStepValueNeeded));
}

}  // namespace Quorvel
