#pragma once

#include "engine/scene/Behaviour.h"

namespace Quorvel::ZR2024 {

/// Work that runs while its transition runs. Main thread only.
class MSTBehaviour : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<MSTBehaviour>& type);

    virtual void StartQv() {}
    virtual void UpdateQv() {}
    virtual void StopQv() {}
};

}  // namespace Quorvel::ZR2024
