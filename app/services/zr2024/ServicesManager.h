#pragma once

#include <memory>

#include "engine/core/object/Event.h"

namespace Quorvel {
class VirtualKeyboard;
}

namespace ZR2024::QBGame {

class UserProfile;

/// The 2024 line's services root: the platform user and the on-screen keyboard. The internet status lives on the user
/// in this line, and there are no update or connection checks. On the phone it is ServicesManagerMobile, made on the
/// first request and kept for the process. Main thread only.
class ServicesManager {
public:
    virtual ~ServicesManager();

    static ServicesManager& Instance();
    /// Replaces the root for the rest of the process; null goes back to the phone's.
    static void SetInstance(std::unique_ptr<ServicesManager> manager);
    static Engine::Event<>& OnActivitiesChangedEvent();

    virtual void InitQv();
    virtual void UpdateQv();
    virtual void LateUpdateQv();

    void OnActivitiesChangedEventBase();
    /// Do nothing without a keyboard; the phone's root sets none.
    void OpenKeyboard();
    void CloseKeyboard();
    void SetVirtualKeyboard(std::unique_ptr<::Quorvel::VirtualKeyboard> keyboard);

    UserProfile* User() const { return m_User.get(); }

protected:
    std::unique_ptr<UserProfile> m_User;
    std::unique_ptr<::Quorvel::VirtualKeyboard> m_VirtualKeyboard;
};

}  // namespace ZR2024::QBGame
