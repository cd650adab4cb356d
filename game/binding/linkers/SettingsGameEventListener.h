#pragma once

#include <vector>

#include "engine/core/object/Ref.h"
#include "game/binding/events/GameEventListener.h"
#include "game/binding/linkers/TermLinker.h"

namespace Quorvel::Event {

/// A listener that, once `FindAllTermLinker` has collected the term linkers of the loaded scenes, pushes each of them
/// again whenever its event is raised, as after a change of language. The calls bound in content stay; the run-time
/// ones are replaced at each collection. 2025 only; main thread only.
class SettingsGameEventListener : public GameEventListener {
public:
    static void Describe(Engine::TypeBuilder<SettingsGameEventListener>& type);

    void FindAllTermLinker();

    const std::vector<Engine::Ref<DataAssets::Variables::TermLinker>>& TermLinkers() const { return termLinkers; }

private:
    std::vector<Engine::Ref<DataAssets::Variables::TermLinker>> termLinkers;
};

}  // namespace Quorvel::Event
