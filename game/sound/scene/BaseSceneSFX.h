#pragma once

#include "engine/audio/events/EventReference.h"
#include "engine/core/object/Edition.h"
#include "engine/core/object/ProcessState.h"
#include "engine/scene/Behaviour.h"
#include "game/sound/manager/FmodManager.h"

namespace Quorvel {

/// The sound effects of one scene, as a singleton per kind T (T derives from it): the one created last is the
/// instance, per edition. A navigation sound right after any other sound, or at the start, is swallowed, so moving
/// onto a screen's first control is silent; ForceNextNavigationSFX lets the next one through. Main thread only.
template <class T>
class BaseSceneSFX : public Engine::Behaviour {
public:
    static T* Instance() { return Statics()[Engine::ActiveEdition()].Get(); }

    void ForceNextNavigationSFX() { m_FromNavigation = true; }

    void PlaySFX(const Engine::Audio::EventReference& event, bool isNavigation) {
        if (!isNavigation) {
            m_FromNavigation = false;
        } else if (!m_FromNavigation) {
            m_FromNavigation = true;
            return;
        }
        if (FmodManager* manager = FmodManager::Instance()) {
            manager->PlaySound(event);
        }
    }

protected:
    void Awake() override { Statics()[GetEdition()] = static_cast<T*>(this); }

private:
    static Engine::PerEdition<Engine::Ref<T>>& Statics() {
        return Engine::ProcessState<Engine::PerEdition<Engine::Ref<T>>>();
    }

    bool m_FromNavigation = false;
};

}  // namespace Quorvel
