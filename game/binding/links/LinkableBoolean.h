#pragma once

#include "game/binding/links/Linkable.h"

namespace Engine {
class Behaviour;
class GameObject;
}  // namespace Engine

namespace Quorvel::DataAssets::Variables {
template <class T>
class DataAssetVariable;
class BooleanLinker;
}  // namespace Quorvel::DataAssets::Variables

namespace Quorvel {
class AudioRemote;
}

namespace Quorvel::Link {

/// Pushes a flag into boolean variables and linkers, into scene objects (their active state), behaviours (their
/// enabled flag) and remote sounds (whether they play). Main thread only.
class LinkableBoolean : public Linkable<bool> {
public:
    static void Describe(Engine::TypeBuilder<LinkableBoolean>& type);

    LinkableBoolean() : Linkable(&Table) {}

    /// For the subsystems that own a kind of target; while types register.
    static Targets& Table();

    void UpdateComponent(const bool& value, DataAssets::Variables::DataAssetVariable<bool>& variable);
    /// Compared with the active state in the hierarchy: an object that a parent hides is only switched on.
    void UpdateComponent(const bool& value, Engine::GameObject& object);
    void UpdateComponent(const bool& value, Engine::Behaviour& behaviour);
    void UpdateComponent(const bool& value, AudioRemote& remote);
    /// The linker takes the value as its constant and pushes it by its own rule; its enabled flag stays.
    void UpdateComponent(const bool& value, DataAssets::Variables::BooleanLinker& linker);
};

}  // namespace Quorvel::Link
