#pragma once

#include <cstdint>
#include <string>

#include "engine/core/reflection/TypeOf.h"

namespace Quorvel {

/// The name of an animator parameter with its hash, computed on the first read of `ID` after the name was set.
class AnimatorParameter {
public:
    static void Describe(Engine::TypeBuilder<AnimatorParameter>& type);

    const std::string& Name() const { return name; }
    void SetName(std::string value);
    std::int32_t ID();

private:
    bool init = false;
    std::string name;
    std::int32_t id = 0;
};

}  // namespace Quorvel
