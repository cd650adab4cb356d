/*
 * Builds the two picture identities that name no player, both showing the registered source's
 * placeholder, or a null picture while no source is registered.
 */
#include "online/identity/PlayerIdentities.h"

#include "engine/graphics/textures/Texture2D.h"
#include "online/identity/AvatarPreviewSource.h"

namespace Quorvel {
namespace {

Engine::Ref<Engine::Texture2D> PlaceholderPicture() {
    const AvatarPreviewSource* source = AvatarPreviewSource::Get();
    return source != nullptr ? source->Placeholder() : nullptr;
}

}  // namespace

PreviewIdentity PreviewIdentity::InvalidIdentity() {
    PreviewIdentity identity({}, false, std::nullopt, PlaceholderPicture());
    // The constructor marks what it builds as valid, so the flag is set afterwards.
    identity.Invalid = true;
    return identity;
}

PreviewIdentity PreviewIdentity::DefaultIdentity() {
    return PreviewIdentity({}, false, std::nullopt, PlaceholderPicture());
}

}  // namespace Quorvel
