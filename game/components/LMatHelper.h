#pragma once

#include "game/binding/links/LinkableMaterial.h"
#include "game/components/ObjectHelper.h"

namespace Engine {
class Material;
}

namespace Quorvel {

/// Carries a material for the material controllers to push into the renderers and graphics that content linked to
/// it. Main thread only.
class LMatHelper : public ObjectHelper<Engine::Ref<Engine::Material>, Link::LinkableMaterial> {};

}  // namespace Quorvel
