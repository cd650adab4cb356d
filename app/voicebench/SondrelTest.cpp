/*
 * Registers a component type that describes no fields or methods to the engine.
 */
#include "app/voicebench/SondrelTest.h"

namespace QBGame::Gameplay {
namespace {

const Engine::Registered<SondrelTest> c_SondrelTestType;

}  // namespace

void SondrelTest::Describe(Engine::TypeBuilder<SondrelTest>&) {}

}  // namespace QBGame::Gameplay
