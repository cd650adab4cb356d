#pragma once

#include "online/library/ComponentSingleton.h"

namespace Quorvel::PlayfabOnline {

/// A lasting component that only owns the library's routines: downloads and their delayed retries. Main thread only.
class PlayFabOnlineRunner : public ComponentSingleton<PlayFabOnlineRunner> {
public:
    static void Describe(Engine::TypeBuilder<PlayFabOnlineRunner>& type);

protected:
    void Awake() override;
};

}  // namespace Quorvel::PlayfabOnline
