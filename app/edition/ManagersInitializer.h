#pragma once

#include "framework/object/QBBehaviour.h"

namespace QBGame {

/// Brings up what an edition's line needs once an edition is chosen: the framework's way to packaged assets, the
/// language, the event system. Its version wrapper puts the chosen edition's one on the start-up object. Each edition
/// initialises once per process. Main thread only.
class ManagersInitializer : public ZADidaz::QBBehaviour {
public:
    static void Describe(Engine::TypeBuilder<ManagersInitializer>& type);

    static bool Initialized(Engine::Edition edition);
    /// Loads packaged assets for the framework: without package and edition prefix, failures logged.
    static void InstallAssetLoader();

protected:
    void Awake() override;
};

}  // namespace QBGame
