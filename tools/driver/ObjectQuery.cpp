/*
 * Walks the scene's active objects from each root down, parents before children, either to collect
 * those that a query names or to print them as text. Both walks skip an inactive object with all
 * that it holds. The order of the result matters, since Driver takes the first match as the one
 * that is meant.
 */
#include "tools/driver/ObjectQuery.h"

#include <fmt/format.h>

#include "engine/scene/Scenes.h"
#include "engine/ui/canvas/RectTransformUtility.h"
#include "engine/ui/graphics/Text.h"

namespace Testing {
namespace {

using Engine::GameObject;
using Engine::Ref;
using Engine::Transform;

constexpr std::string_view c_TextPrefix = "text:";

// The query is passed by value, so a part removed at one object counts only for that object's
// subtree. With "Card/Play", the walk below Card looks for "Play", while Card's siblings are still
// tested against the whole.
void CollectMatches(GameObject& object, std::string_view query, std::vector<Ref<GameObject>>& matches) {
    if (!object.ActiveSelf()) {
        return;
    }
    const std::string& name = object.Name();
    // The slash must follow the name directly, so an object named "Card" does not use up the start
    // of "Cardboard/Play".
    if (query.starts_with(name) && query.substr(name.size()).starts_with('/')) {
        query.remove_prefix(name.size() + 1);
    } else if (query == name) {
        matches.emplace_back(&object);
    }
    // Tested after a leading part has been removed, so "Card/text:Play" also finds Card itself
    // when it carries that label.
    if (query.starts_with(c_TextPrefix)) {
        const Ref<Engine::Text> label = object.GetComponent<Engine::Text>();
        if (label && label->Enabled() && label->GetText() == query.substr(c_TextPrefix.size())) {
            matches.emplace_back(&object);
        }
    }
    // The walk goes on below a match, so objects of the same name nested in it are found too.
    for (const Transform* child : object.GetTransform()->Children()) {
        CollectMatches(*child->GetGameObject(), query, matches);
    }
}

// Writes one line an object, indented two spaces a level, such as: Play  100,40 200x60  "Play
// again". The numbers are the lower left corner and the size; objects without a RectTransform get
// none.
void DescribeObject(const GameObject& object, int depth, std::string& text) {
    if (!object.ActiveSelf()) {
        return;
    }
    text += std::string(2 * depth, ' ') + object.Name();
    if (const Engine::RectTransform* rect = Engine::RectTransform::Of(&object)) {
        const Engine::Rect area = Engine::RectTransformUtility::ScreenRect(*rect);
        text += fmt::format("  {:.0f},{:.0f} {:.0f}x{:.0f}", area.x, area.y, area.width, area.height);
    }
    if (const Ref<Engine::Text> label = object.GetComponent<Engine::Text>()) {
        text += fmt::format("  \"{}\"", label->GetText());
    }
    text += '\n';
    for (const Transform* child : object.GetTransform()->Children()) {
        DescribeObject(*child->GetGameObject(), depth + 1, text);
    }
}

}  // namespace

std::vector<Ref<GameObject>> QueryObjects(std::string_view query) {
    std::vector<Ref<GameObject>> matches;
    for (const Ref<GameObject>& root : Engine::Scenes::Roots()) {
        CollectMatches(*root, query, matches);
    }
    return matches;
}

std::string DescribeScene() {
    std::string text;
    for (const Ref<GameObject>& root : Engine::Scenes::Roots()) {
        DescribeObject(*root, 0, text);
    }
    return text;
}

}  // namespace Testing
