#pragma once

#include "game/screens/stack/zr2024/GameManager.h"

namespace QBGame::ZR2024 {

/// The 2024 line's game manager in the app, made from the line's "QvGameManager" object. A second one destroys itself
/// silently. It goes with the 2024 line, so a later 2025 manager is not taken for a second instance. Main thread
/// only.
class GameManagerApp : public Quorvel::ZR2024::GameManager {
public:
    static void Describe(Engine::TypeBuilder<GameManagerApp>& type);

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace QBGame::ZR2024
