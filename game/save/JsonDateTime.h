#pragma once

#include <cstdint>

#include "engine/core/reflection/Node.h"
#include "engine/core/reflection/TypeBuilder.h"
#include "engine/core/time/DateTime.h"

namespace Quorvel {

/// A play time as the save stores it: whole seconds since 1970-01-01 UTC. Both editions use this form.
struct JsonDateTime {
    static void Describe(Engine::TypeBuilder<JsonDateTime>& type);

    /// A time that is not marked UTC is taken as local time; the fraction of a second is dropped.
    static JsonDateTime From(const Engine::DateTime& time);
    /// The UTC time of the stored second.
    Engine::DateTime ToDateTime() const;

    std::int64_t value = 0;
    Engine::Node unknown;
};

}  // namespace Quorvel
