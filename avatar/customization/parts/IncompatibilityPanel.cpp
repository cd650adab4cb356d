/*
 * Registers a marker component with the engine and describes no fields or methods for it.
 */
#include "avatar/customization/parts/IncompatibilityPanel.h"

namespace Quorvel {
namespace {

const Engine::Registered<IncompatibilityPanel> c_IncompatibilityPanelType("Quorvel.IncompatibilityPanel");

}  // namespace

void IncompatibilityPanel::Describe(Engine::TypeBuilder<IncompatibilityPanel>& /*type*/) {}

}  // namespace Quorvel
