#pragma once

// The framework's mathematics: pure single-precision functions that log nothing. A name with XY, XZ or YZ works in
// that plane of a 3D vector.
#include "framework/math/Angles.h"
#include "framework/math/Geometry.h"
#include "framework/math/Interpolation.h"
#include "framework/math/Numbers.h"
#include "framework/math/PerAxis.h"
