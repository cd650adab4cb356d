#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/text/Font.h"
#include "engine/text/TextStyle.h"

/// The fonts of the app. Each is opened on first use and lives as long as the process. Main thread only.
namespace Engine::Fonts {

const Font& ForText(FontWeight weight, bool italic = false);

/// For what the text font lacks, Arabic above all.
const Font& Fallback(FontWeight weight);

const Font& Icons();

/// The glyph of Icons() with a Material icon name such as "mic" or "chevron_right".
std::optional<uint32_t> FindIcon(std::string_view name);

}  // namespace Engine::Fonts
