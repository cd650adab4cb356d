#pragma once

#include "engine/core/reflection/Node.h"

namespace Engine {

/// The mask of a list of layer names in content. Throws DataError for an unknown name.
int ReadLayerMask(const Node& names);

}  // namespace Engine
