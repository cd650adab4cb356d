#pragma once

#include <optional>
#include <string>

#include "avatar/model/zr2024/PersonalizationTypes.h"
#include "engine/core/reflection/TypeBuilder.h"

namespace Quorvel::ZR2024 {

/// Anything a player can choose for a 2024 avatar. Items are plain records inside data assets of the content, found
/// by their position in lists; `PersonalizationID` ties an item to the new marks of the save, to the masteries that
/// grant it, to icons and to incompatibilities. The new mark is process-wide: every avatar and screen sees it. Main
/// thread only.
class UnlockablePersonalization {
public:
    static void Describe(Engine::TypeBuilder<UnlockablePersonalization>& type);

    virtual ~UnlockablePersonalization() = default;

    /// A mastery reward is locked until its mastery unlocks its package; otherwise a story item until the story
    /// selected its look; anything else never.
    bool Locked() const;
    /// Whether the item may be offered: a locked seasonal reward only during its own season.
    bool IsValid() const;

    /// The name a player reads: the term "AvatarCustomization/Items/" + `PersonalizationID`; none when the terms
    /// lack it.
    std::optional<std::string> Localized() const;

    bool IsNew() const { return m_IsNew; }
    void SetIsNew(bool value) { m_IsNew = value; }

    std::string PersonalizationID;
    PersonalizationTags Tags = PersonalizationTags::None;
    bool IsEmpty = false;
    bool IsStorySpecific = false;

private:
    bool m_IsNew = false;
};

}  // namespace Quorvel::ZR2024
