/*
 * Binds the members of two plain data structs to their content names.
 */
#include "game/masteries/LevelStep.h"

#include "engine/core/reflection/TypeOf.h"

namespace Quorvel {

void LevelStep::Describe(Engine::TypeBuilder<LevelStep>& type) {
    type.Field("valueNeeded", &LevelStep::valueNeeded);
    type.Field("packageID", &LevelStep::packageID);
}

// Progress is fractional here, while the threshold in LevelStep is a whole number, so comparing
// the two converts the threshold to float.
void MasteryProgression::Describe(Engine::TypeBuilder<MasteryProgression>& type) {
    type.Field("currentProgress", &MasteryProgression::currentProgress);
    type.Field("newProgress", &MasteryProgression::newProgress);
    type.Field("currentLevel", &MasteryProgression::currentLevel);
}

}  // namespace Quorvel
