#pragma once

#include <cstdint>
#include <string>

#include "engine/core/reflection/Node.h"
#include "engine/core/reflection/TypeBuilder.h"

namespace Quorvel {

/// The stamp at the head of the core and the shared-writable sections. The phone raises `number` at every save; a
/// load that finds another number knows that the console changed the save.
struct SaveGlobalsHeader {
    static void Describe(Engine::TypeBuilder<SaveGlobalsHeader>& type);

    std::uint32_t version = 0;
    std::uint32_t number = 0;
    std::string time;  // UTC, in the culture's general date-and-time form
    Engine::Node unknown;
};

}  // namespace Quorvel
