#pragma once

#include "engine/scene/Behaviour.h"

namespace Quorvel::ZR2024 {

/// Marks the object that a 2024 typed accessory list points at; it has no behaviour of its own.
class PersonalizationList : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<PersonalizationList>& type);
};

}  // namespace Quorvel::ZR2024
