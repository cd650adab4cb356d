/*
 * Passes the screen position of a click to the neighbouring text's link lookup and raises the
 * event with the id found; a click that hits no link raises nothing.
 */
#include "engine/ui/graphics/LinkTaps.h"

#include "engine/ui/graphics/Text.h"

namespace Engine {
namespace {

const Registered<LinkTaps> c_LinkTapsType;

}  // namespace

void LinkTaps::Describe(TypeBuilder<LinkTaps>& type) {
    type.Requires<Text>();
    type.Field("onLinkTapped", &LinkTaps::OnLinkTapped);
}

void LinkTaps::OnPointerClick(PointerEventData& event) {
    if (const std::optional<std::string> link = GetComponent<Text>()->LinkAt(event.Position)) {
        OnLinkTapped.Raise(*link);
    }
}

void LinkTaps::Awake() {
    GetComponent<Text>()->SetRaycastTarget(true);
}

}  // namespace Engine
