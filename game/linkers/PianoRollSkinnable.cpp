/*
 * Accepts a player skin and does nothing with it, so the colour link is bound for content but not
 * written by a skin change.
 */
#include "game/linkers/PianoRollSkinnable.h"

namespace Quorvel {
namespace {

const Engine::Registered<PianoRollSkinnable> c_PianoRollSkinnableType;

}  // namespace

void PianoRollSkinnable::Describe(Engine::TypeBuilder<PianoRollSkinnable>& type) {
    type.Field("_color", &PianoRollSkinnable::m_Color);
}

void PianoRollSkinnable::UpdateSkin(PlayerSkin*) {}

}  // namespace Quorvel
