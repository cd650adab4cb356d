#pragma once

#include <cstdint>

#include "avatar/personalization/zr2024/UnlockablePersonalization.h"
#include "game/terms/Term.h"

namespace Quorvel::ZR2024 {

/// A title under the player's name, which a mastery grants.
class PersonalizableTitle : public UnlockablePersonalization {
public:
    static void Describe(Engine::TypeBuilder<PersonalizableTitle>& type);

    std::int32_t Id = 0;
    Quorvel::Term term;
    std::int32_t masteryId = 0;
};

}  // namespace Quorvel::ZR2024
