#pragma once

#include "engine/core/reflection/Boxed.h"

namespace Quorvel::Reflection {

/// Conversions between described types. Main thread only.
class ReflectionUtils {
public:
    /// `object` as `outType` through the conversion registered from `inType` to it, else `object` unchanged.
    static Engine::Boxed ImplicitCast(const Engine::Boxed& object, const Engine::TypeInfo& inType,
                                      const Engine::TypeInfo& outType);
};

}  // namespace Quorvel::Reflection
