#pragma once

#include <optional>

#include "engine/core/object/Edition.h"

namespace QBGame {

/// The edition the app runs; Count is none chosen. Its names are what the settings save stores.
enum class EVersion { ZR2024, ZR2025, Count };

/// The key of the edition chooser on the application machine.
enum class EVersionState { ChooseVersion };

/// None for Count and values outside the enumeration.
inline std::optional<Engine::Edition> EditionOf(EVersion version) {
    switch (version) {
        case EVersion::ZR2024:
            return Engine::Edition::ZR2024;
        case EVersion::ZR2025:
            return Engine::Edition::ZR2025;
        default:
            return std::nullopt;
    }
}

inline EVersion VersionOf(Engine::Edition edition) {
    return edition == Engine::Edition::ZR2024 ? EVersion::ZR2024 : EVersion::ZR2025;
}

}  // namespace QBGame
