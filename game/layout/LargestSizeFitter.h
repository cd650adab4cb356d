#pragma once

#include "game/layout/BaseSizeFitter.h"

namespace Quorvel {

/// Gives its rectangle the largest width, height or both among those of its targets whose own object is switched
/// on. An inactive parent does not matter: only the target's own flag counts.
class LargestSizeFitter : public BaseSizeFitter {
public:
    static void Describe(Engine::TypeBuilder<LargestSizeFitter>& type);

    void Fit() override;
};

}  // namespace Quorvel
