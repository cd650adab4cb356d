#pragma once

#include "engine/scene/Behaviour.h"

namespace Quorvel::ZR2024 {

/// Removes its object when the name marks it as belonging to a console platform. The test is on any part of the
/// upper-case name, so "PS" and "XB" remove names such as "TIPS" too; content avoids them. Main thread only.
class CheckPlatformLocalize : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<CheckPlatformLocalize>& type);

protected:
    void Awake() override;
};

}  // namespace Quorvel::ZR2024
