/*
 * Registers the career tile and leaves the drawing to the inherited RenderMasteryIcon, to which it
 * hands its own image.
 */
#include "game/progressscreens/zr2024/CareerCard.h"

namespace Quorvel::ZR2024 {
namespace {

const Engine::Registered<CareerCard> c_CareerCardType("ZR2024.Quorvel.CareerCard");

}  // namespace

void CareerCard::Describe(Engine::TypeBuilder<CareerCard>& type) {
    type.Field("MasteryIcon", &CareerCard::MasteryIcon);
}

void CareerCard::RenderData(int /*level*/) {
    RenderMasteryIcon(MasteryIcon.Get(), false);
}

}  // namespace Quorvel::ZR2024
