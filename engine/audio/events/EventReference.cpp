/*
 * Turns text into a reference that compares by GUID, and writes it back as a path where one is
 * known.
 */
#include "engine/audio/events/EventReference.h"

#include "engine/audio/devices/NameGuid.h"
#include "engine/core/reflection/Node.h"

namespace Engine::Audio {

void EventReference::Describe(TypeBuilder<EventReference>& type) {
    type.Reader([](EventReference& reference, const Node& node, ReadContext&) {
        reference = node.IsNull() ? EventReference() : Parse(node.AsText());
        return true;
    });
    type.Writer([](const EventReference& reference) {
        return Node(reference.Path.empty() ? reference.ToString() : reference.Path);
    });
}

EventReference EventReference::Parse(std::string_view text) {
    if (text.empty()) {
        return {};
    }
    // GUIDs are tried first. Any other text counts as a path, so a malformed GUID still gives a
    // reference that is not null.
    if (const std::optional<Guid> id = Guid::Parse(text)) {
        return {*id};
    }
    return {GuidOfName(text), std::string(text)};
}

}  // namespace Engine::Audio
