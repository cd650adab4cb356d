/*
 * Registers the term linkers and decides, at enabling only, whether an object with nothing to show
 * stays visible.
 */
#include "game/binding/linkers/TermLinker.h"

#include "engine/scene/GameObject.h"

namespace Quorvel::DataAssets::Variables {
namespace {

const Engine::Registered<TermLinker> c_TermLinkerType("Quorvel.DataAssets.Variables.TermLinker");
const Engine::Registered<TermLinkerPrevious> c_TermLinkerPreviousType(
    "Quorvel.DataAssets.Variables.TermLinkerPrevious");

}  // namespace

void TermLinker::OnEnable() {
    // Tests the term's own translation, so a `TermControllerLinker` without one is hidden too,
    // although its glyph would give some text.
    if (value.Value().Localized().empty()) {
        GetGameObject()->SetActive(false);
    }
    UpdateLinks();
}

}  // namespace Quorvel::DataAssets::Variables
