#pragma once

#include <string>

#include "tests/support/shell/ShellFixture.h"

namespace Testing {

/// With a changed look in either editor, puts the save question aside twice, by its close button and by the back
/// key, checking each time that the editor stays with `editShown` on screen; then leaves by the header's arrow,
/// which asks again, and discards.
void CheckTheSaveQuestionClosesAndStays(ShellFixture& test, const std::string& editShown);

}  // namespace Testing
