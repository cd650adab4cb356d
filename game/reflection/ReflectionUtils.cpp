#include "game/reflection/ReflectionUtils.h"

#include "engine/core/reflection/Numbers.h"

namespace Quorvel::Reflection {

Engine::Boxed ReflectionUtils::ImplicitCast(const Engine::Boxed& object, const Engine::TypeInfo& inType,
                                            const Engine::TypeInfo& outType) {
    // Numbers change type only through the language's own rules, which are no declared conversion.
    if (!object || object.Type() != &inType ||
        (Engine::Detail::IsNumberType(inType) && Engine::Detail::IsNumberType(outType))) {
        return object;
    }
    const Engine::Boxed converted = object.ConvertTo(outType);
    return converted ? converted : object;
}

}  // namespace Quorvel::Reflection
