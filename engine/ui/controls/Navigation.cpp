/*
 * Describes the navigation settings for reading from content, with a short form for the mode.
 */
#include "engine/ui/controls/Navigation.h"

#include "engine/core/reflection/Serializer.h"
#include "engine/ui/controls/Selectable.h"

namespace Engine {

void Navigation::Describe(TypeBuilder<Navigation>& type) {
    type.Field("mode", &Navigation::mode);
    type.Field("wrapAround", &Navigation::wrapAround);
    type.Field("up", &Navigation::up);
    type.Field("down", &Navigation::down);
    type.Field("left", &Navigation::left);
    type.Field("right", &Navigation::right);
    // A scalar such as `None` sets the mode and leaves the other fields as they are; for any other
    // node the reader touches nothing and returns false.
    type.Reader([](Navigation& navigation, const Node& node, ReadContext& context) {
        if (node.IsScalar()) {
            context.Read(navigation.mode, node);
        }
        return node.IsScalar();
    });
}

}  // namespace Engine
