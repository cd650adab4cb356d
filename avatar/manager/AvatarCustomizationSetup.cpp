#include "avatar/manager/AvatarCustomizationSetup.h"

#include "avatar/manager/AvatarManagerBase.h"

namespace Quorvel {

std::shared_ptr<AvatarSavedData> AvatarCustomizationSetup::GetASD() const {
    const AvatarManagerBase* manager = AvatarManagerBase::Instance();
    return manager ? manager->GetASDForAvatarID(m_AvatarID) : nullptr;
}

}  // namespace Quorvel
