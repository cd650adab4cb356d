#pragma once

#include "framework/object/QBBehaviour.h"

namespace QBGame {

/// Keeps the chosen edition's ManagersInitializer on its own object: at every edition change it destroys the other
/// edition's one and adds the chosen edition's when there is none. Main thread only.
class ManagersInitializer_VersionWrapper : public ZADidaz::QBBehaviour {
public:
    static void Describe(Engine::TypeBuilder<ManagersInitializer_VersionWrapper>& type);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnVersionChange();
};

}  // namespace QBGame
