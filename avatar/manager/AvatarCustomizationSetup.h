#pragma once

#include <cstdint>
#include <memory>

namespace Quorvel {

struct AvatarSavedData;

/// The customisation in progress: which saved avatar is edited, whether it was made for this edit, and whether a
/// change was committed. The avatars screen makes it and hands it to the avatar manager. Main thread only.
class AvatarCustomizationSetup {
public:
    AvatarCustomizationSetup(std::int32_t avatarID, bool isNew) : m_AvatarID(avatarID), m_IsNew(isNew) {}

    std::int32_t AvatarID() const { return m_AvatarID; }
    bool IsNew() const { return m_IsNew; }
    /// A new avatar always counts as modified, so leaving its edit saves it.
    bool IsModified() const { return _isModified || m_IsNew; }
    void SetModified() { _isModified = true; }

    /// The avatar manager's saved avatar of that id; null without a manager or an entry.
    std::shared_ptr<AvatarSavedData> GetASD() const;

    bool _isModified = false;  // the sub-screens that commit a change set it directly

private:
    std::int32_t m_AvatarID;
    bool m_IsNew;
};

}  // namespace Quorvel
