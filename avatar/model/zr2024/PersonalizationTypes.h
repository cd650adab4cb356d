#pragma once

#include <cstdint>

namespace Quorvel::ZR2024 {

/// The accessory slots of a 2024 look; every per-type array of a look has one entry for each.
enum class AccessoryType : std::int32_t {
    Beards = 0,
    Eyebrows = 1,
    Eyelashes = 2,
    EyeMakeUp = 3,
    Hairs = 4,
    Skin = 5,
    Lipstick = 6,
    Skins = 7,
    Hats = 8,
    Gloves = 9,
    HandClothes = 10,
    Microphone = 11,
    Hands = 12,
    HandJewels = 13,
    Fingernails = 14,
    OLDFaceDetails = 15,
    Necklaces = 16,
    Glasses = 17,
    Earrings = 18,
    NeckClothes = 19,
    Pupils = 20,
    Piercings = 21,
    FaceMakeUp = 22,
    Count = 23,
};

enum class BlendshapeType : std::int32_t {
    FaceShapes = 0,
    Eyes = 1,
    Cheeks = 2,
    Jaws = 3,
    Noses = 4,
    Mouths = 5,
    Eyesbrows = 6,
    Ears = 7,
    Chin = 8,
    Count = 9,
};

enum class PersonalizableAnimationType : std::int32_t {
    Pop = 0,
    Rock = 1,
    HipHop = 2,
    Electro = 3,
    RnB = 4,
    Summer = 5,
    Count = 6,
};

}  // namespace Quorvel::ZR2024
