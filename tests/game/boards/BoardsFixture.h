#pragma once

#include <string>

#include "engine/core/object/Routine.h"
#include "engine/scene/GameObject.h"
#include "game/boards/GlobalTendenciesManager.h"
#include "game/boards/HighScoreManager.h"
#include "game/boards/LeaderboardManager.h"
#include "online/facade/PlayfabInstance.h"
#include "tests/support/engine/EngineFixture.h"
#include "tests/support/standins/StandIns.h"

namespace Testing {

/// One edition's session facade and board managers on one object, as on the game manager, signed in to the
/// stand-ins' backend over real sockets with the console's linked phone.
class BoardsFixture : public EngineFixture {
public:
    /// False when the configuration or the sign-in failed.
    bool SignedIn(Engine::Edition edition) {
        // Ends when this method returns; a test whose later calls depend on the edition opens its
        // own scope.
        const Engine::EditionScope scope(edition);
        const Engine::Ref<Engine::GameObject> holder = Engine::GameObject::Create("QvGameManager");
        facade = holder->AddComponent<Quorvel::PlayfabInstance>();
        leaderboards = holder->AddComponent<Quorvel::LeaderboardManager>();
        highScores = holder->AddComponent<Quorvel::HighScoreManager>();
        tendencies = holder->AddComponent<Quorvel::GlobalTendenciesManager>();
        highScores->InitQv();
        tendencies->InitQv();
        Step();
        std::optional<unsigned> status;
        facade->RetrieveServerConfig([&](unsigned answer) { status = answer; });
        // An answer other than 1 counts as a failure, and so does a wait that ends without an
        // answer.
        if (!WaitUntilReal([&] { return status.has_value(); }) || status != 1U) {
            return false;
        }
        // Linked before the login below, which must name the same phone id.
        standIns.Command("backend link phone-b0a2");
        // Both callbacks set done, so a refused login ends the wait at once instead of using up
        // its time; ok tells the two apart.
        bool done = false;
        bool ok = false;
        Engine::Routines::Start(nullptr, facade->LoginPlayfabWithMobile(
                                             "phone-b0a2", [&](const Quorvel::LoginResultPtr&) { done = ok = true; },
                                             [&](const Quorvel::Backend::PlayFabError&) { done = true; }));
        return WaitUntilReal([&] { return done; }) && ok;
    }

    // Declared first and therefore destroyed last, after the references to the components that
    // talk to it.
    StandIns standIns;
    Engine::Ref<Quorvel::PlayfabInstance> facade;
    Engine::Ref<Quorvel::LeaderboardManager> leaderboards;
    Engine::Ref<Quorvel::HighScoreManager> highScores;
    Engine::Ref<Quorvel::GlobalTendenciesManager> tendencies;
};

}  // namespace Testing
