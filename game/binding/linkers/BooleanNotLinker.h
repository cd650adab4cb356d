#pragma once

#include "game/binding/linkers/Linkers.h"

namespace Quorvel::DataAssets::Variables {

/// Shows the negation of its flag. Main thread only.
class BooleanNotLinker : public BooleanLinker {
public:
    void UpdateLinks() override;
};

}  // namespace Quorvel::DataAssets::Variables
