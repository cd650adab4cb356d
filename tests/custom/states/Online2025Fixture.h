#pragma once

#include <string>

#include "app/edition/GameManagerApp.h"
#include "app/save/DeviceId.h"
#include "app/states/customization/AvatarCustomizationState.h"
#include "avatar/customization/screens/AvatarCustomizationApp.h"
#include "tests/custom/flow/FlowLog.h"
#include "tests/support/shell/ShellFixture.h"
#include "tests/support/standins/StandIns.h"

namespace QBGame {

/// The 2025 app in a real window's frame loop, signed in to the backend stand-in as the console's linked phone and
/// resting on Home, with the 2025 look editor at hand.
class Online2025Fixture : public Testing::ShellFixture {
protected:
    void SetUp() override {
        AllowErrors("[ReadSongs]");
        standIns.Command("backend link " + DeviceId());
        StartOnline();
    }

    /// The screens log no missing object and no missing term.
    void TearDown() override { Testing::ExpectNoMissingObjectOrTerm(LogLines()); }

    void StartOnline() {
        StartApp(Engine::Edition::ZR2025, "QvSplashScreen");
        ASSERT_TRUE(WaitUntilReal([] { return GameManagerApp::IsOnlineMode(Engine::Edition::ZR2025); }, 20.0));
        ASSERT_TRUE(WaitUntilReal([this] { return Logged("RetrieveUserData Success"); }, 20.0));
        ASSERT_TRUE(WaitUntil([this] { return IsShown("BM_AvatarButton"); }, 10.0));
        Wait(1.0);
        if (IsShown("PopUpText")) {
            Tap("CancelButton");
            Wait(0.5);
        }
    }

    void OpenLooks() {
        Tap("BM_AvatarButton");
        ASSERT_TRUE(WaitForScreen(EAppState::AvatarCustomizationLooks));
        Wait(0.5);
    }

    void WaitForTheEditor() {
        ASSERT_TRUE(WaitForScreen(EAppState::AvatarCustomization));
        ASSERT_TRUE(WaitUntil([this] { return Editor().Screen() && Editor().Screen()->CanReleaseInput(); }, 10.0));
        Wait(0.5);
    }

    /// From the editor's categories to the hair, and on with the hair of that name.
    void WearHair(const std::string& name) {
        Tap("CategoryButtonPilosity");
        Wait(1.0);
        Tap("SubCategoryButtonHairs");
        Wait(1.5);
        Tap("text:" + name);
        Wait(0.5);
    }

    /// Leaves the editor by its back button and says yes to saving; waits for the backend's answer.
    void SaveByBack() {
        const int writes = CountLogged("UpdateUserData Success");
        Tap("Header/Back");
        Wait(0.5);
        ASSERT_TRUE(IsShown("PopUpText")) << "leaving with a change asks whether to save";
        Tap("ValidateButton");
        ASSERT_TRUE(WaitForScreen(EAppState::AvatarCustomizationLooks));
        ASSERT_TRUE(WaitUntilReal([&] { return CountLogged("UpdateUserData Success") > writes; }, 20.0));
        Wait(0.5);
    }

    AvatarCustomizationState& Editor() {
        return dynamic_cast<AvatarCustomizationState&>(
            *Screens().GetState(AppKey(EAppState::AvatarCustomization, Edition())));
    }

    Testing::StandIns standIns;
};

}  // namespace QBGame
