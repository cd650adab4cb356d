/*
 * Stops the game's clock while the network covers the game and restores it afterwards.
 * OnHideEngine is told whether the game is shown: false saves the current time scale and sets it
 * to zero, true puts the saved one back, so the call with false must come first.
 */
#include "online/ads/QBService_Facebook.h"

#include "engine/core/object/ProcessState.h"
#include "engine/core/time/Time.h"
#include "engine/scene/GameObject.h"

namespace QBGame::Services {
namespace {

const Engine::Registered<QBService_Facebook> c_QBServiceFacebookType;

struct FacebookStatics {
    Engine::PerEdition<Engine::Ref<QBService_Facebook>> instance;
};

}  // namespace

void QBService_Facebook::Describe(Engine::TypeBuilder<QBService_Facebook>&) {}

Engine::Ref<QBService_Facebook>& QBService_Facebook::Instance() {
    return Engine::ProcessState<FacebookStatics>().instance[Engine::CreationEdition()];
}

void QBService_Facebook::Awake() {
    QBBehaviour::Awake();
    if (Instance()) {
        Engine::Destroy(GetGameObject());
    }
}

void QBService_Facebook::OnHideEngine(bool isGameShown) {
    if (!isGameShown) {
        // A game running at 0.5 comes back at 0.5, not at normal speed.
        m_TimeScale = Engine::Time::Scale();
        Engine::Time::SetScale(0.0f);
    } else {
        Engine::Time::SetScale(m_TimeScale);
    }
}

}  // namespace QBGame::Services
