/*
 * Switches an object's direct children on or off by tokens in their names. `ModifyLocalizedObject`
 * gets the code of the current SKU from the table of the object's own edition, then tests each
 * child's upper-cased name against the tokens of the chosen mode. The codes and tokens are
 * therefore all in upper case.
 */
#include "game/ui/LocalizedObject.h"

#include <string>
#include <string_view>

#include "app/globals/GameGlobals.h"
#include "app/globals/zr2024/GameGlobals.h"
#include "engine/core/text/Strings.h"

namespace Quorvel {
namespace {

const Engine::Registered<LocalizedObject> c_LocalizedObjectType;

// This edition has a code for `Uk` and none for a US SKU, the reverse of the 2024 table. A value
// without a case yields "INT".
std::string_view SkuCode2025(::QBGame::Skus sku) {
    switch (sku) {
        case ::QBGame::Skus::Fr:
            return "FR";
        case ::QBGame::Skus::Ger:
            return "GER";
        case ::QBGame::Skus::Spa:
            return "SPA";
        case ::QBGame::Skus::Aus:
            return "AUS";
        case ::QBGame::Skus::Uk:
            return "UK";
        default:
            return "INT";
    }
}

// Kept apart from the 2025 table because the SKU enum is a different type with its own members.
std::string_view SkuCode2024(::ZR2024::QBGame::Skus sku) {
    switch (sku) {
        case ::ZR2024::QBGame::Skus::Fr:
            return "FR";
        case ::ZR2024::QBGame::Skus::Ger:
            return "GER";
        case ::ZR2024::QBGame::Skus::Spa:
            return "SPA";
        case ::ZR2024::QBGame::Skus::Us:
            return "US";
        case ::ZR2024::QBGame::Skus::Aus:
            return "AUS";
        default:
            return "INT";
    }
}

/// Whether the name holds the code. "US" inside "AUS" is the other edition's code, not this one.
bool HoldsCode(std::string_view name, std::string_view code) {
    // The search resumes one character after a rejected match. In "SKU_AUS_US" the "US" at 5
    // follows an 'A' and is passed over, and the one at 8 is accepted.
    for (std::size_t at = name.find(code); at != std::string_view::npos; at = name.find(code, at + 1)) {
        // `at > 0` must be tested before the character in front is read, as a match may start the
        // name. Codes other than "US" count wherever they occur.
        const bool insideAus = code == "US" && at > 0 && name[at - 1] == 'A';
        if (!insideAus) {
            return true;
        }
    }
    return false;
}

}  // namespace

void LocalizedObject::Describe(Engine::TypeBuilder<LocalizedObject>& type) {
    type.Field("localizationType", &LocalizedObject::m_LocalizationType);
    type.Method("ModifyLocalizedObject", &LocalizedObject::ModifyLocalizedObject);
}

void LocalizedObject::ModifyLocalizedObject() {
    // With any other stored value the children keep the state they have.
    if (m_LocalizationType != LocalizationType::Platform && m_LocalizationType != LocalizationType::Sku) {
        return;
    }
    const std::string_view code = GetEdition() == Engine::Edition::ZR2024
                                      ? SkuCode2024(::ZR2024::QBGame::GameGlobals::Get().CurrentSku)
                                      : SkuCode2025(::QBGame::GameGlobals::CurrentSku());
    Engine::Transform* transform = GetTransform();
    // Deeper descendants are not tested by name; they are hidden or shown along with their parent.
    for (int i = 0; i < transform->ChildCount(); ++i) {
        Engine::GameObject* child = transform->GetChild(i)->GetGameObject();
        const std::string name = Engine::Strings::ToUpper(child->Name());
        // SKU mode needs both tokens: with the code "FR", "Sku_Fr" is shown, while "Fr" and
        // "Sku_Ger" are hidden.
        const bool shown = m_LocalizationType == LocalizationType::Platform
                               ? name.find("EDITOR") != std::string::npos
                               : name.find("SKU") != std::string::npos && HoldsCode(name, code);
        child->SetActive(shown);
    }
}

}  // namespace Quorvel
