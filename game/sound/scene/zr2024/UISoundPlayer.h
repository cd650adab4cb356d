#pragma once

#include <map>
#include <string>

#include "engine/scene/Behaviour.h"

namespace Quorvel::ZR2024 {

/// The 2024 line's map from interface sounds to event paths. Nothing reads it; it only keeps what content holds.
class UISoundPlayer : public Engine::Behaviour {
public:
    enum class SoundUIFX { None = 0, Click = 1, Select = 2, Back = 3 };

    static void Describe(Engine::TypeBuilder<UISoundPlayer>& type);

    std::map<SoundUIFX, std::string> soundMap{{SoundUIFX::None, std::string()}};
};

/// A 2024 placeholder that content places beside the sound player; it does nothing.
class UISoundUtils : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<UISoundUtils>& type);
};

}  // namespace Quorvel::ZR2024
