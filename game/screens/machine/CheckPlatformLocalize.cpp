/*
 * Tests an object's name once, as the component awakes, and destroys the whole object when the
 * name contains one of the platform marks.
 */
#include "game/screens/machine/CheckPlatformLocalize.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

#include "engine/scene/GameObject.h"

namespace Quorvel::ZR2024 {
namespace {

const Engine::Registered<CheckPlatformLocalize> c_CheckPlatformLocalizeType("ZR2024.CheckPlatformLocalize");

constexpr std::array<const char*, 7> c_PlatformMarks = {"PS4", "PS5", "PS", "SCARLETT", "XBOX", "XB", "SWITCH"};

}  // namespace

void CheckPlatformLocalize::Describe(Engine::TypeBuilder<CheckPlatformLocalize>& /*type*/) {}

void CheckPlatformLocalize::Awake() {
    // A copy, so that the upper-casing leaves the object's real name alone. "Btn_Ps5" is tested as
    // "BTN_PS5". The lambda takes an unsigned char because toupper is undefined for negative char
    // values.
    std::string name = GetGameObject()->Name();
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::toupper(c); });
    const bool marked = std::ranges::any_of(c_PlatformMarks,
                                            [&name](const char* mark) { return name.find(mark) != std::string::npos; });
    if (marked) {
        Engine::Destroy(GetGameObject());
    }
}

}  // namespace Quorvel::ZR2024
