#pragma once

#include <string>
#include <string_view>

namespace QBGame::ButtonNames {

/// The customisation states tell their buttons apart by fragments of the object's name.
inline bool Contains(const std::string& name, std::string_view fragment) {
    return name.find(fragment) != std::string::npos;
}

/// The bottom bar and every back button leave the screen, so they are the ones that the save question guards.
inline bool LeavesTheScreen(const std::string& name) {
    return name.starts_with("BM_") || Contains(name, "Back");
}

}  // namespace QBGame::ButtonNames
