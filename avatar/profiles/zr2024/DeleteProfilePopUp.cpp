/*
 * Shows a guest profile's name and picture and closes with true when the player confirms and false
 * when they go back. Input is blocked from `Open` to `StartScene`, and again from the deciding key
 * press in `Update` to `OnClosed`, so no further key counts during the transitions.
 */
#include "avatar/profiles/zr2024/DeleteProfilePopUp.h"

#include "avatar/profiles/zr2024/ProfileMenuSFX.h"
#include "avatar/profiles/zr2024/ProfileScreens.h"
#include "engine/core/reflection/TypeOf.h"
#include "engine/graphics/textures/Texture2D.h"
#include "game/binding/links/LinkableString.h"
#include "game/binding/links/LinkableTexture.h"
#include "game/input/InputManager.h"
#include "game/scroll/TextAutoScroller.h"

namespace Quorvel::ZR2024 {
namespace {

const Engine::Registered<DeleteProfilePopUp> c_DeleteProfilePopUpType("ZR2024.Quorvel.DeleteProfilePopUp");

}  // namespace

void DeleteProfilePopUp::Describe(Engine::TypeBuilder<DeleteProfilePopUp>& type) {
    type.Field("_textAutoScroller", &DeleteProfilePopUp::_textAutoScroller);
    type.Field("profileImage", &DeleteProfilePopUp::profileImage);
    type.Field("profileName", &DeleteProfilePopUp::profileName);
}

void DeleteProfilePopUp::Open(const ProfileSaveData& record, Engine::Ref<Engine::Texture2D> preview) {
    // Leaving before anything is touched keeps the shown profile and the pairing of input blocks
    // as they are.
    if (Opened()) {
        return;
    }
    // The pop-up holds its own reference to the picture, and keeps it after closing until the next
    // `Open` replaces it. The parameter is empty after the move, so the image below is set from
    // the member.
    _preview = std::move(preview);
    if (profileImage) {
        profileImage->SetValue(Engine::Ref<Engine::Texture>(_preview.Get()));
    }
    if (profileName) {
        profileName->SetValue(record.name);
    }
    if (_textAutoScroller) {
        _textAutoScroller->StartQv(0);
    }
    ProfileScreens::BlockInput(true, "Open - DeleteProfilePopUp");
    LayerPopUp::Open(true);
}

void DeleteProfilePopUp::StartScene() {
    LayerPopUp::StartScene();
    ProfileScreens::BlockInput(false, "StartScene - DeleteProfilePopUp");
}

void DeleteProfilePopUp::Update() {
    LayerPopUp::Update();
    const Engine::Ref<InputManager> input = InputManager::Instance(Engine::Edition::ZR2024);
    if (!IsStarted() || IsPaused() || !input) {
        return;
    }
    // Back is tested first, so pressing both keys in one frame refuses the deletion and plays no
    // confirming sound.
    if (input->IsPressed(InputId::Back)) {
        ProfileScreens::BlockInput(true, "Update - DeleteProfilePopUp");
        Close(false, false);
    } else if (input->IsPressed(InputId::Validate)) {
        ProfileScreens::BlockInput(true, "Update - DeleteProfilePopUp");
        if (ProfileMenuSFX* sounds = ProfileMenuSFX::Instance()) {
            sounds->ValidateDeleteProfile();
        }
        Close(true, false);
    }
}

void DeleteProfilePopUp::OnClosed() {
    LayerPopUp::OnClosed();
    if (_textAutoScroller) {
        _textAutoScroller->StopQv();
    }
    ProfileScreens::BlockInput(false, "OnClosed - DeleteProfilePopUp");
}

}  // namespace Quorvel::ZR2024
