#include "game/uihelpers/ColorUtils.h"

namespace Quorvel {

const std::map<std::string, Engine::Color>& ColorUtils::Named() {
    static const std::map<std::string, Engine::Color> c_Named{
        {"navy", {0.0f, 0.0f, 0.5f}},      {"darkblue", {0.0f, 0.0f, 0.63f}},   {"lightblue", {0.5f, 1.0f, 1.0f}},
        {"teal", {0.0f, 0.5f, 0.5f}},      {"darkgreen", {0.0f, 0.5f, 0.0f}},   {"olive", {0.5f, 0.5f, 0.0f}},
        {"orange", {1.0f, 0.65f, 0.0f}},   {"darkorange", {1.0f, 0.45f, 0.0f}}, {"brown", {0.65f, 0.16f, 0.16f}},
        {"maroon", {0.5f, 0.0f, 0.0f}},    {"purple", {0.5f, 0.0f, 0.5f}},      {"indigo", {0.29f, 0.0f, 0.51f}},
        {"silver", {0.75f, 0.75f, 0.75f}}, {"gold", {1.0f, 0.75f, 0.0f}},
    };
    return c_Named;
}

Engine::Color ColorUtils::GetColorWithAlpha(Engine::Color color, float alpha) {
    color.a = alpha;
    return color;
}

Engine::Color ColorUtils::GetColorWithAlpha(Engine::Color color, bool transparent) {
    return GetColorWithAlpha(color, transparent ? 0.0f : 1.0f);
}

}  // namespace Quorvel
