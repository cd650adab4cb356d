/*
 * Answers the 2024 line's questions about players, platform, language, mode and pitch from one
 * process-wide Values object. Platform group, language and mode are delegated to the 2025
 * GameGlobals, whose results are cast by number to the 2024 enums. The casts hold only while both
 * editions' enums keep the same order.
 */
#include "app/globals/zr2024/GameGlobals.h"

#include "app/globals/GameGlobals.h"
#include "engine/core/math/Mathf.h"
#include "engine/core/object/ProcessState.h"
#include "engine/core/reflection/Enum.h"

namespace ZR2024::QBGame {

GameGlobals::Values& GameGlobals::Get() {
    return Engine::ProcessState<Values>();
}

bool GameGlobals::IsSamePlatformGroup(Engine::RuntimePlatform platform) {
    return ::QBGame::GameGlobals::IsSamePlatformGroup(platform);
}

Platform GameGlobals::GetPlatform() {
    switch (Engine::Device::Profile().Platform) {
        case Engine::RuntimePlatform::PS4:
            return Platform::PS4;
        case Engine::RuntimePlatform::XboxOne:
            return Platform::XboxOne;
        case Engine::RuntimePlatform::Switch:
            return Platform::Switch;
        // Any other platform, such as a desktop, counts as NotSpecified.
        default:
            return Platform::NotSpecified;
    }
}

Language GameGlobals::GetSystemLanguage() {
    // The same numbers under the 2024 names.
    return static_cast<Language>(::QBGame::GameGlobals::GetSystemLanguage());
}

GameModes GameGlobals::ConvertStringToMode(const std::string& text) {
    return static_cast<GameModes>(::QBGame::GameGlobals::ConvertStringToMode(text));
}

// Computed on the first call and then kept, so a later change to PitchMin or PitchMax has no
// effect until pitchMedium is reset. With 34 and 83 the middle is 58.5, which rounds half to even
// and gives 58.
int GameGlobals::PitchMedium() {
    Values& values = Get();
    if (!values.pitchMedium) {
        const float middle = static_cast<float>(values.PitchMin + values.PitchMax) * 0.5f;
        values.pitchMedium = static_cast<int>(Engine::Mathf::RoundHalfEven(middle));
    }
    return *values.pitchMedium;
}

}  // namespace ZR2024::QBGame
