#pragma once

#include "engine/core/reflection/TypeOf.h"
#include "engine/scene/Behaviour.h"

namespace Quorvel {

/// Only carries a linkable value, `lObj`, for content to link to and to assign through. Main thread only.
template <class T, class U>
class ObjectHelper : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<ObjectHelper>& type) { type.Field("lObj", &ObjectHelper::lObj); }

    U lObj;
};

}  // namespace Quorvel
