#pragma once

#include <cstdint>

namespace Quorvel {

/// The accessory slots of a 2025 look; a look's accessory and chroma arrays are indexed by these values.
enum class AccessoryType : std::uint8_t {
    Skin = 0,
    Pupils = 1,
    Hairs = 2,
    Eyebrows = 3,
    Beard = 4,
    FaceMakeUp = 5,
    Eyelashes = 6,
    EyeMakeUp = 7,
    LipsMakeUp = 8,
    Nails = 9,
    Hat = 10,
    Earrings = 11,
    Glasses = 12,
    NeckClothes = 13,
    Gloves = 14,
    HandClothes = 15,
    HandJewels = 16,
    Microphone = 17,
    Count = 18,
};

/// The blend-shape slots of a 2025 look.
enum class BlendshapeType : std::uint8_t {
    FaceShapes = 0,
    Ears = 1,
    Eyes = 2,
    Noses = 3,
    Mouths = 4,
    Chins = 5,
    Count = 6,
};

}  // namespace Quorvel
