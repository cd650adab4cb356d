/*
 * Describes 2024 accessories to the reflection system and gives the translated name of an
 * accessory's type. LocalizedType gets a term from TypeTerm and has the engine's term table
 * translate it; a type without a term gives an empty string. The type registrations take effect
 * when the program's static objects are built, with no call from the functions here.
 */
#include "avatar/personalization/zr2024/Accessory.h"

#include "avatar/personalization/zr2024/Chroma.h"
#include "avatar/personalization/zr2024/TextureASN.h"
#include "engine/content/terms/Terms.h"
#include "engine/core/reflection/TypeOf.h"
#include "engine/scene/GameObject.h"

namespace Quorvel::ZR2024 {
namespace {

// Constructing these objects is their whole use here: each ties a C++ type to the name given as
// text. The text is separate from the type's own name, so renaming the class in code doesn't
// change it.
const Engine::Registered<AccessoryVariable> c_AccessoryVariableType("ZR2024.Quorvel.AccessoryVariable");
const Engine::Registered<AccessoryReference> c_AccessoryReferenceType("ZR2024.Quorvel.AccessoryReference");

// Returns a string literal, so the pointer stays valid for the whole run and nobody frees it. The
// middle part of a term is a display group and doesn't follow IsBodyType: Eyelashes is a body type
// yet sits under MakeUp, and Skins has no group at all.
const char* TypeTerm(AccessoryType type) {
    switch (type) {
        case AccessoryType::Beards:
            return "AvatarCustomization/Pilosity/Beards";
        case AccessoryType::Eyebrows:
            return "AvatarCustomization/Pilosity/Eyebrows";
        case AccessoryType::Eyelashes:
            return "AvatarCustomization/MakeUp/Eyelashes";
        case AccessoryType::EyeMakeUp:
            return "AvatarCustomization/MakeUp/EyeMakeUp";
        case AccessoryType::Hairs:
            return "AvatarCustomization/Pilosity/Hairs";
        case AccessoryType::Skin:
            return "AvatarCustomization/Physionomy/Skin";
        case AccessoryType::Lipstick:
            return "AvatarCustomization/MakeUp/Lipstick";
        case AccessoryType::Skins:
            return "AvatarCustomization/Skins";
        case AccessoryType::Hats:
            return "AvatarCustomization/Accessories/Hats";
        case AccessoryType::Gloves:
            return "AvatarCustomization/Accessories/Gloves";
        case AccessoryType::HandClothes:
            return "AvatarCustomization/Accessories/HandClothes";
        case AccessoryType::Microphone:
            return "AvatarCustomization/Singing/Microphone";
        case AccessoryType::HandJewels:
            return "AvatarCustomization/Accessories/HandJewels";
        case AccessoryType::Fingernails:
            return "AvatarCustomization/MakeUp/Fingernails";
        case AccessoryType::Necklaces:
            return "AvatarCustomization/Accessories/Necklaces";
        case AccessoryType::Glasses:
            return "AvatarCustomization/Accessories/Glasses";
        case AccessoryType::Earrings:
            return "AvatarCustomization/Accessories/Earrings";
        case AccessoryType::NeckClothes:
            return "AvatarCustomization/Accessories/NeckClothes";
        case AccessoryType::Pupils:
            return "AvatarCustomization/Physionomy/Pupils";
        case AccessoryType::Piercings:
            return "AvatarCustomization/Accessories/Piercings";
        case AccessoryType::FaceMakeUp:
            return "AvatarCustomization/MakeUp/FaceMakeUp";
        // Hands, OLDFaceDetails and any value outside the list end here. Because of this default,
        // a compiler that checks switches for missing enumerators will usually stay silent when a
        // new type is added, so its term has to be remembered by hand.
        default:
            return nullptr;
    }
}

}  // namespace

void AdditionalProp::Describe(Engine::TypeBuilder<AdditionalProp>& type) {
    type.Field("prop", &AdditionalProp::prop);
    type.Field("bone", &AdditionalProp::bone);
}

// The keys repeat the members' spelling exactly, including the mix of small and capital first
// letters. Each key is plain text next to a member pointer, so renaming a member leaves its key as
// it was.
void Accessory::Describe(Engine::TypeBuilder<Accessory>& type) {
    type.Field("prop", &Accessory::prop);
    type.Field("additionalsProps", &Accessory::additionalsProps);
    type.Field("blendshape", &Accessory::blendshape);
    type.Field("texture", &Accessory::texture);
    type.Field("useTextureColor", &Accessory::useTextureColor);
    type.Field("hasColor", &Accessory::hasColor);
    type.Field("hasSecondaryColor", &Accessory::hasSecondaryColor);
    type.Field("chromas", &Accessory::chromas);
    type.Field("Type", &Accessory::Type);
    type.Field("Flatten", &Accessory::Flatten);
    type.Field("CoverNails", &Accessory::CoverNails);
    type.Field("Incompatibilities", &Accessory::Incompatibilities);
}

std::string Accessory::LocalizedType() const {
    const char* term = TypeTerm(Type);
    // The null check comes first because a std::string can't be built from a null pointer. Hats
    // translates "AvatarCustomization/Accessories/Hats", while Hands returns an empty string
    // without asking the term table.
    return term != nullptr ? Engine::Terms::Translate(term) : std::string();
}

}  // namespace Quorvel::ZR2024
