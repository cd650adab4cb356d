#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/object/Edition.h"
#include "framework/fsm/FSMState.h"

namespace QBGame {

/// Which class serves each screen, pop-up and flow key, so that the game state and the application object can build
/// their machines without knowing the screens' folders. A screen's file registers its class with a constant:
///
///     const QBGame::StateRegistration c_HomeState(EAppState::Home, [] { return MakeQBObject<HomeState>(); });
///
/// A class of one edition only names it; a shared class is asked for in both. The maker runs inside an edition scope,
/// so the state belongs to the line it is made for. The table is filled before main and only read afterwards.
class StateRegistry {
public:
    using Maker = std::function<std::shared_ptr<ZADidaz::AdvancedFSM::FSMState>()>;
    /// Makes a pooled message pop-up under the given reference text.
    using PopUpMaker = std::function<std::shared_ptr<ZADidaz::AdvancedFSM::FSMState>(const std::string& reference)>;

    /// `plainKey` is the key without its edition, as `EAppState::Home`.
    static void Add(ZADidaz::ReferenceKey plainKey, Maker make, std::optional<Engine::Edition> edition = {});
    static void AddPopUp(PopUpMaker make, std::optional<Engine::Edition> edition = {});

    /// Null when no class serves the key in that edition.
    static std::shared_ptr<ZADidaz::AdvancedFSM::FSMState> Make(const ZADidaz::ReferenceKey& plainKey,
                                                                Engine::Edition edition);
    static std::shared_ptr<ZADidaz::AdvancedFSM::FSMState> MakePopUp(const std::string& reference,
                                                                     Engine::Edition edition);
    static bool Has(const ZADidaz::ReferenceKey& plainKey, Engine::Edition edition);
};

/// Registers a class at start-up; see StateRegistry.
struct StateRegistration {
    StateRegistration(ZADidaz::ReferenceKey plainKey, StateRegistry::Maker make,
                      std::optional<Engine::Edition> edition = {}) {
        StateRegistry::Add(std::move(plainKey), std::move(make), edition);
    }
};

/// Registers the class of the pooled message pop-ups; see StateRegistry.
struct PopUpRegistration {
    explicit PopUpRegistration(StateRegistry::PopUpMaker make, std::optional<Engine::Edition> edition = {}) {
        StateRegistry::AddPopUp(std::move(make), edition);
    }
};

}  // namespace QBGame
