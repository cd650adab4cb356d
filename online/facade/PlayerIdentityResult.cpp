/*
 * Builds a player's identity from JSON text, all or nothing: the caller gets a complete result for
 * the given edition, or null.
 */
#include "online/facade/PlayerIdentityResult.h"

#include "engine/core/reflection/Json.h"
#include "game/save/SaveIdentitySections.h"
#include "game/save/SectionReader.h"
#include "game/save/zr2024/SaveSections.h"

namespace Quorvel {

std::shared_ptr<const GetPlayerIdentityResult> GetPlayerIdentityResult::FromRecord(Engine::Edition edition,
                                                                                   std::string playfabId,
                                                                                   std::string_view identityText) {
    auto result = std::make_shared<GetPlayerIdentityResult>();
    result->m_PlayfabId = std::move(playfabId);
    // Another player's record is outside input: text that does not read as a section counts as no record at all.
    try {
        // The value limit is the one used for save sections, since this text is one of them.
        const Engine::Node node = Engine::Json::Parse(identityText, SectionReader::c_SaveValues);
        // Valid JSON of another shape, such as null, a number or a list, is refused before a
        // record is read from it.
        if (!node.IsMap()) {
            return nullptr;
        }
        // Just one of the two pointers is filled, so callers must ask for the one that belongs to
        // their edition.
        if (edition == Engine::Edition::ZR2024) {
            result->m_SaveIdentity =
                std::make_shared<ZR2024::SaveIdentity>(Engine::Json::FromNode<ZR2024::SaveIdentity>(node));
        } else {
            result->m_SaveOnlineIdentity =
                std::make_shared<SaveOnlineIdentity>(Engine::Json::FromNode<SaveOnlineIdentity>(node));
        }
    } catch (const std::exception&) {
        return nullptr;
    }
    return result;
}

}  // namespace Quorvel
