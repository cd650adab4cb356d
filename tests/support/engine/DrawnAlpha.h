#pragma once

#include <string_view>

namespace Testing {

/// How opaque the first active match of the query is drawn: the alpha of its own graphic (1 without one) times what
/// the canvas groups on and above it come to; 0 when nothing active matches. Only what a canvas group or a graphic
/// does to the object counts here, not whether it lies inside the window or under another.
float DrawnAlpha(std::string_view query);

}  // namespace Testing
