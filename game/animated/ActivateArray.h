#pragma once

#include <vector>

#include "game/animated/ActivateObject.h"

namespace Quorvel {

/// A list of objects to switch on or off together, in list order.
struct ActivateArray {
    static void Describe(Engine::TypeBuilder<ActivateArray>& type);

    void Activate() const;

    std::vector<ActivateObject> objects;
};

}  // namespace Quorvel
