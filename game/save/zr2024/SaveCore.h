#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/core/reflection/Node.h"
#include "engine/core/reflection/TypeBuilder.h"

namespace Quorvel::ZR2024 {

/// The stamp of the 2024 core and shared-writable sections; the meanings of the 2025 header.
struct SaveGlobalsHeader {
    static void Describe(Engine::TypeBuilder<SaveGlobalsHeader>& type);

    std::uint32_t saveVersion = 0;
    std::uint32_t saveNumber = 0;
    std::string time;
    Engine::Node unknown;
};

/// The 2024 "savecore": the header and the profile of each player place, nothing else.
struct SaveCore {
    static void Describe(Engine::TypeBuilder<SaveCore>& type);

    void InitNewElements() {}

    SaveGlobalsHeader header;
    std::array<std::int32_t, 4> currentProfilesConfiguration{0, -1, -1, -1};  // -1: no profile in that place
    Engine::Node unknown;
};

/// A 2024 record that no section holds.
struct PlayerStatsSavedData {
    static void Describe(Engine::TypeBuilder<PlayerStatsSavedData>& type);

    std::int32_t comboMaxReach = 0;
    Engine::Node unknown;
};

}  // namespace Quorvel::ZR2024
