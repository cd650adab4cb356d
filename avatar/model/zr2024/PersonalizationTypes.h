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

/// What a customisation operation of the 2024 renderer addresses; `Base` is never handled.
enum class PersonalizationType : std::int32_t {
    Accessory = 0,
    Animation = 1,
    Blendshape = 2,
    Chroma = 3,
    Skin = 4,
    Base = 5,
    Title = 6,
};

enum class PersonalizableTitleType : std::int32_t {
    SingingSkill = 0,
    Pop = 1,
    Rock = 2,
    Electro = 3,
    Ballad = 4,
    HipHop = 5,
    RnB = 6,
    Summer = 7,
    Classic = 8,
    Feat = 9,
    LocalStage = 10,
    MainStage = 11,
    Count = 12,
};

/// Flags; an item may carry any combination.
enum class PersonalizationTags : std::int32_t {
    None = 0,
    Pop = 1,
    Rock = 2,
    HipHop = 4,
    RnB = 8,
    Reggae = 16,
    Latin = 32,
    Electro = 64,
    Noel = 128,
    Halloween = 256,
    Valentin = 512,
    Tropical = 1024,
    Decade = 2048,
    Festival = 4096,
};

/// Where further props of hand clothes and hand jewels attach; there is no right ring finger.
enum class AdditionalBones : std::int32_t {
    HandClotheL = 0,
    ThumbFingerR = 1,
    IndexFingerR = 2,
    MiddleFingerR = 3,
    PinkyFingerR = 4,
    ThumbFingerL = 5,
    IndexFingerL = 6,
    MiddleFingerL = 7,
    RingFingerL = 8,
    PinkyFingerL = 9,
};

/// A blend-shape set that an accessory imposes on the head; `None` imposes none.
enum class PersonalizationsBlendshapes : std::int32_t { None = 0 };

/// The body types keep the player's own choice when a skin is applied, and are not cosmetic.
inline bool IsBodyType(AccessoryType type) {
    switch (type) {
        case AccessoryType::Eyebrows:
        case AccessoryType::Eyelashes:
        case AccessoryType::Skin:
        case AccessoryType::Microphone:
        case AccessoryType::Hands:
        case AccessoryType::Pupils:
            return true;
        default:
            return false;
    }
}

}  // namespace Quorvel::ZR2024
