#pragma once

#include "engine/scene/Behaviour.h"
#include "online/save/SaveStates.h"

namespace Quorvel {

/// Base of the UI links that show saved values. Each time it becomes active it updates its links, and while the
/// save of its edition is not loaded yet it updates them once more when the save arrives. Main thread only.
class LinkerSave : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<LinkerSave>& type);

protected:
    virtual void UpdateLinks() = 0;

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnGameLoaded(LoadReturnCode ret);
};

}  // namespace Quorvel
