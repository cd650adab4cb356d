/*
 * Keeps the level context in a single holder and tells listeners about it, once as the holder
 * wakes and then at each change.
 */
#include "app/debug/QBSetup_Context.h"

#include "engine/core/object/ProcessState.h"

namespace QBGame {
namespace {

const Engine::Registered<QBSetup_Context> c_QBSetupContextType("QBGame.QBSetup_Context");

// The event lives apart from the holder, so listeners can subscribe before a holder exists.
struct ContextStatics {
    Engine::Event<ELevelContext> changed;
};

}  // namespace

void QBSetup_Context::Describe(Engine::TypeBuilder<QBSetup_Context>& type) {
    type.Field("m_LevelContext", &QBSetup_Context::m_LevelContext);
}

Engine::Event<ELevelContext>& QBSetup_Context::OnLevelContextChanged() {
    return Engine::ProcessState<ContextStatics>().changed;
}

void QBSetup_Context::Awake() {
    QBBehaviourPersistantSingleton::Awake();
    // An object that is being destroyed after the base class's Awake does not announce its value.
    if (IsAlive() && !IsBeingDestroyed()) {
        OnLevelContextChanged().Raise(m_LevelContext);
    }
}

ELevelContext QBSetup_Context::CurrentLevelContext() {
    const Engine::Ref<QBSetup_Context> holder = Instance();
    return holder ? holder->m_LevelContext : ELevelContext::All;
}

void QBSetup_Context::SetCurrentLevelContext(ELevelContext context) {
    if (const Engine::Ref<QBSetup_Context> holder = Instance()) {
        holder->SetLevelContext(context);
    }
}

void QBSetup_Context::SetLevelContext(ELevelContext context) {
    if (context == m_LevelContext) {
        return;
    }
    // Stored before the event is raised, so a listener that asks for the context gets the new
    // value.
    m_LevelContext = context;
    OnLevelContextChanged().Raise(context);
}

}  // namespace QBGame
