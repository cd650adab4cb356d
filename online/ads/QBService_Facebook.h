#pragma once

#include "engine/core/reflection/TypeBuilder.h"
#include "framework/object/QBBehaviour.h"

namespace QBGame::Services {

/// Settings of the Facebook network's service: it pauses the game's clock while the network covers the game. Nothing
/// in the app refers to it. Main thread only.
class QBService_Facebook : public ZADidaz::QBBehaviour {
public:
    static void Describe(Engine::TypeBuilder<QBService_Facebook>& type);

    /// Nothing assigns it in this build.
    static Engine::Ref<QBService_Facebook>& Instance();

    void OnHideEngine(bool isGameShown);

protected:
    void Awake() override;

private:
    float m_TimeScale = -1.0f;
};

}  // namespace QBGame::Services
