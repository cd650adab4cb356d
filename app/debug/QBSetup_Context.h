#pragma once

#include "app/sheets/SheetEnums.h"
#include "engine/core/object/Event.h"
#include "framework/managers/QBBehaviourPersistantSingleton.h"

namespace QBGame {

/// The level context that filters the level list: the game's levels, the developer's, or all. Made on first request
/// with Game. Main thread only.
class QBSetup_Context : public ZADidaz::QBBehaviourPersistantSingleton<QBSetup_Context> {
public:
    static void Describe(Engine::TypeBuilder<QBSetup_Context>& type);

    static Engine::Event<ELevelContext>& OnLevelContextChanged();

    /// All when no holder can be had; setting then does nothing.
    static ELevelContext CurrentLevelContext();
    static void SetCurrentLevelContext(ELevelContext context);

    ELevelContext LevelContext() const { return m_LevelContext; }
    /// Raises the change only for another value.
    void SetLevelContext(ELevelContext context);

protected:
    void Awake() override;

private:
    ELevelContext m_LevelContext = ELevelContext::Game;
};

}  // namespace QBGame
