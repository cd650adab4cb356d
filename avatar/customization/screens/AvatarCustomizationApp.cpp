/*
 * Wraps the shared title loading so that listeners are told when it ends.
 */
#include "avatar/customization/screens/AvatarCustomizationApp.h"

#include "engine/core/reflection/TypeBuilder.h"

namespace Quorvel {
namespace {

const Engine::Registered<AvatarCustomizationApp> c_AvatarCustomizationAppType("Quorvel.AvatarCustomizationApp");

}  // namespace

void AvatarCustomizationApp::Describe(Engine::TypeBuilder<AvatarCustomizationApp>& /*type*/) {}

Engine::Routine AvatarCustomizationApp::LoadAllTitles() {
    // The event must wait for this to finish, because listeners expect the titles to be there.
    co_await AvatarCustomization::LoadAllTitles();
    OnTitleLoaded.Raise();
}

}  // namespace Quorvel
