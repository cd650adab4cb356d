/*
 * Shows a look's picture and closes with a yes or no answer, keeping input blocked while the
 * pop-up opens and closes. `Open` blocks input and `StartScene` releases it; a key press in
 * `Update` blocks it again until `OnClosed`. A new way out of the pop-up has to keep these pairs
 * matched, or the screens stay without input.
 */
#include "avatar/profiles/zr2024/DeleteProfileLookPopUp.h"

#include "avatar/profiles/zr2024/ProfileScreens.h"
#include "engine/core/reflection/TypeOf.h"
#include "engine/graphics/textures/Texture2D.h"
#include "game/binding/links/LinkableTexture.h"
#include "game/input/InputManager.h"
#include "game/scroll/TextAutoScroller.h"

namespace Quorvel::ZR2024 {
namespace {

const Engine::Registered<DeleteProfileLookPopUp> c_DeleteProfileLookPopUpType("ZR2024.Quorvel.DeleteProfileLookPopUp");

}  // namespace

void DeleteProfileLookPopUp::Describe(Engine::TypeBuilder<DeleteProfileLookPopUp>& type) {
    type.Field("_textAutoScroller", &DeleteProfileLookPopUp::_textAutoScroller);
    type.Field("lookImage", &DeleteProfileLookPopUp::lookImage);
}

void DeleteProfileLookPopUp::Open(AvatarSavedData& look) {
    if (Opened()) {
        return;
    }
    if (lookImage) {
        lookImage->SetValue(Engine::Ref<Engine::Texture>(&look.GetAvatarPreview()));
    }
    if (_textAutoScroller) {
        _textAutoScroller->StartQv(0);
    }
    ProfileScreens::BlockInput(true, "Open - DeleteProfileLookPopUp");
    // The base class must be named: this class's own `Open` hides the one that takes a bool.
    LayerPopUp::Open(true);
}

void DeleteProfileLookPopUp::StartScene() {
    LayerPopUp::StartScene();
    ProfileScreens::BlockInput(false, "StartScene - DeleteProfileLookPopUp");
}

void DeleteProfileLookPopUp::Update() {
    LayerPopUp::Update();
    const Engine::Ref<InputManager> input = InputManager::Instance(Engine::Edition::ZR2024);
    if (!IsStarted() || IsPaused() || !input) {
        return;
    }
    if (input->IsPressed(InputId::Back) || input->IsPressed(InputId::Validate)) {
        // Going back wins when both keys are pressed in one frame: Back and Validate together give
        // false, so an unclear press does not confirm the deletion.
        const bool validate = !input->IsPressed(InputId::Back);
        ProfileScreens::BlockInput(true, "Update - DeleteProfileLookPopUp");
        Close(validate, false);
    }
}

void DeleteProfileLookPopUp::OnClosed() {
    LayerPopUp::OnClosed();
    if (_textAutoScroller) {
        _textAutoScroller->StopQv();
    }
    ProfileScreens::BlockInput(false, "OnClosed - DeleteProfileLookPopUp");
}

}  // namespace Quorvel::ZR2024
