#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "framework/object/QBBehaviour.h"

namespace QBGame {

/// Plays, stops and initialises the named UI animators below a root as a group, with one end callback for the group.
/// As a component it plays its configured name on its own object; the control activators derive from it. Main
/// thread only.
class AnimActivator : public ZADidaz::QBBehaviour {
public:
    using EndAction = std::function<void()>;
    using Names = std::vector<std::string>;

    static void Describe(Engine::TypeBuilder<AnimActivator>& type);

    /// Every enabled animator below `root` (itself and inactive objects included) whose name is listed plays in the
    /// given direction. `onEndAnimation` runs once, when all of them have ended, and never before this returns; with
    /// no root or no match it runs inside the call.
    static void PlayAnimations(Engine::GameObject* root, const std::string& animNameToPlay = {}, bool mirrored = false,
                               EndAction onEndAnimation = {});
    static void PlayMultipleAnimations(Engine::GameObject* root, std::optional<Names> animNamesToPlay = {},
                                       bool mirrored = false, EndAction onEndAnimation = {});
    /// These reach disabled animators too, and report to nobody.
    static void StopAnimations(Engine::GameObject* root, const std::string& animNameToStop = {});
    static void StopMultipleAnimations(Engine::GameObject* root, std::optional<Names> animNamesToStop = {});
    static void StopAllAnimations(Engine::GameObject* root);
    static void InitAtFirstFrame(Engine::GameObject* root, const std::string& animName = {}, bool mirrored = false);
    static void InitAtFirstFrame(Engine::GameObject* root, std::optional<Names> animNames, bool mirrored);

    /// Plays the configured name and that name followed by `alternative` on this object.
    void PlayAnimations(bool mirrored = false, std::optional<std::string> alternative = {},
                        EndAction onEndAnimation = {});
    void StopAnimations();

    const std::string& AnimNameToPlay() const { return m_AnimNameToPlay; }
    void SetAnimNameToPlay(std::string name) { m_AnimNameToPlay = std::move(name); }

private:
    std::string m_AnimNameToPlay;
};

}  // namespace QBGame
