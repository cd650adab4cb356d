#pragma once

#include "engine/graphics/materials/Material.h"
#include "game/binding/links/LinkableMaterial.h"
#include "game/components/ObjectHelper.h"

namespace Quorvel {

/// Carries one linkable material, `lObj`, for content to wire into images and renderers. Main thread only.
using LMatHelper = ObjectHelper<Engine::Ref<Engine::Material>, Link::LinkableMaterial>;

}  // namespace Quorvel
