#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/content/AssetReference.h"
#include "engine/core/object/Ref.h"

namespace Quorvel {

class BaseAvatarView;
class GameSong;

/// What every avatar in a slot of the avatar manager has: its body (the view), its kind, whether it is enabled, and
/// the addressable template the body came from, which `Unload` hands the body back to. Made by a loader, held by the
/// manager's slot by `shared_ptr`; routines and load callbacks hold it weakly, since a slot may drop it at any time.
/// Main thread only.
class BaseAvatarController : public std::enable_shared_from_this<BaseAvatarController> {
public:
    enum class AvatarType : std::int32_t { Player = 0, Actor = 1 };

    virtual ~BaseAvatarController() = default;

    BaseAvatarController(const BaseAvatarController&) = delete;
    BaseAvatarController& operator=(const BaseAvatarController&) = delete;

    virtual std::int32_t Id() const = 0;

    /// Marks the avatar enabled and activates the body.
    void Enable();
    void Disable();
    /// Releases what the avatar holds, disables it, hands the body back to its template's reference (when it came
    /// from one), destroys it, and lets the game manager unload what nobody uses.
    void Unload();
    /// Gives the body the in-game animations of the song's first theme, from the avatar manager's table.
    void SetIngameAnimatorController(const GameSong& song);

    /// Null for a body made from a template held directly.
    const Engine::AssetReference* AssetReference() const { return m_AssetReference ? &*m_AssetReference : nullptr; }
    AvatarType Type() const { return m_Type; }
    /// Null once the body is gone.
    Engine::Ref<BaseAvatarView> View() const { return m_View; }
    bool IsEnabled() const { return m_IsEnabled; }

protected:
    BaseAvatarController(Engine::Ref<BaseAvatarView> view, AvatarType type);
    BaseAvatarController(Engine::AssetReference reference, Engine::Ref<BaseAvatarView> view, AvatarType type);

    virtual void OnUnload() = 0;

private:
    std::optional<Engine::AssetReference> m_AssetReference;
    AvatarType m_Type = AvatarType::Player;
    Engine::Ref<BaseAvatarView> m_View;
    bool m_IsEnabled = false;
};

}  // namespace Quorvel
