/*
 * Wires a player avatar view to a body by looking its parts up by name under the root. Renderers
 * and the base come first, then two lists of locators whose names are built from enum values.
 */
#include "tools/gallery/avatar/view/GeneratedBody.h"

#include <string>

#include "avatar/props/AccessoryProp.h"
#include "avatar/view/PlayerAvatarView.h"
#include "engine/core/log/Log.h"
#include "engine/core/reflection/Enum.h"
#include "engine/graphics/meshes/SkinnedMeshRenderer.h"
#include "engine/scene/GameObject.h"

namespace Quorvel {

Engine::Ref<PlayerAvatarView> AddPlayerAvatarView(Engine::GameObject& body) {
    Engine::Transform* root = body.GetTransform();
    // A missing part is logged and returned as null, so one run reports every absent name and the
    // view is still returned.
    const auto find = [root](const std::string& name) {
        const Engine::Ref<Engine::Transform> found = AccessoryProp::FindChild(root, name);
        if (!found) {
            Engine::Log::Error("The body has no " + name, root);
        }
        return found;
    };
    const auto skinned = [&find](const char* name) -> Engine::Ref<Engine::SkinnedMeshRenderer> {
        const Engine::Ref<Engine::Transform> found = find(name);
        return found ? found->GetGameObject()->GetComponent<Engine::SkinnedMeshRenderer>() : nullptr;
    };
    Engine::Ref<PlayerAvatarView> view = body.AddComponent<PlayerAvatarView>();
    view->HeadRenderer = skinned("Head");
    view->HandRenderer = skinned("Hands");
    view->LeftEyeRenderer = skinned("Eye_L_Geo");
    view->RightEyeRenderer = skinned("Eye_R_Geo");
    if (const Engine::Ref<Engine::Transform> base = find("Base")) {
        view->avatarBase = base->GetGameObject();
        view->ShowBase(false);
    }
    for (int type = 0; type < static_cast<int>(AccessoryType::Count); ++type) {
        const auto accessory = static_cast<AccessoryType>(type);
        // The entry is added even when the locator is missing, so each type below `Count` has one,
        // possibly with a null transform.
        view->locators.elements.push_back({accessory, find("Loc_" + Engine::EnumName(accessory))});
    }
    // The loop includes `PinkyFingerL` and counts on the values running from 0 without gaps. A
    // bone numbered after it would get no locator.
    for (int bone = 0; bone <= static_cast<int>(AdditionalBones::PinkyFingerL); ++bone) {
        const auto additional = static_cast<AdditionalBones>(bone);
        view->additionnalLocators.elements.push_back({additional, find("Add_" + Engine::EnumName(additional))});
    }
    return view;
}

}  // namespace Quorvel
