/*
 * Builds a camera rig from YAML and checks how the controller picks the main, UI and virtual
 * cameras. A virtual camera is on top at priority 100 and the others rest at 0, so the tests read
 * the priorities to see which was chosen. Two subscriptions made before any scene loads record the
 * events, which lets a test tell a silent change from an announced one.
 */
#include <gtest/gtest.h>

#include "app/template/camera/CameraController.h"
#include "app/template/host/TemplateHost.h"
#include "engine/graphics/cameras/Camera.h"
#include "engine/graphics/cameras/VirtualCamera.h"
#include "engine/scene/Scenes.h"
#include "tests/support/engine/EngineFixture.h"

namespace {

using QBGame::Const::ECameraList;
using QBGame::Gameplay::CameraController;

// The rig of a level: the main camera first, the UI camera, and the virtual cameras in ECameraList order.
constexpr const char* c_Rig = R"(objects:
  - name: Cameras
    CameraController: {camera: SELECTED}
    children:
      - {name: Main, Camera: {}}
      - {name: UICamera, Camera: {}}
      - name: VirtualCameras
        children:
          - {name: Static, VirtualCamera: {}}
          - {name: Zoomed, VirtualCamera: {}}
)";

class Cameras : public Testing::EngineFixture {
public:
    Cameras() {
        CameraController::OnVirtualCameraChanged().Subscribe(
            nullptr, [this](Engine::VirtualCamera* camera) { Changes.push_back(camera->Name()); });
        // Keeps the pointer rather than a name, because the event also comes with null when there
        // is no main camera.
        CameraController::OnCameraChanged().Subscribe(
            nullptr, [this](Engine::Camera* camera) { MainCameras.push_back(camera); });
    }

    void LoadRig(const std::string& selected, bool start = true) {
        std::string scene = c_Rig;
        // Only the copy is changed, so c_Rig keeps its placeholder of 8 letters for the next test.
        scene.replace(scene.find("SELECTED"), 8, selected);
        AddContent("Scenes/Rig.yaml", scene);
        Engine::Scenes::Load("Rig");
        if (start) {
            Step(1);
        }
    }

    static int PriorityOf(ECameraList camera) {
        // The enumeration value serves as the index, which is why the rig must list its virtual
        // cameras in the same order.
        return Controller()->VirtualCameras()[static_cast<size_t>(camera)]->Priority();
    }

    static Engine::Ref<CameraController> Controller() { return Engine::FindObjectOfType<CameraController>(); }

    std::vector<std::string> Changes;
    std::vector<Engine::Camera*> MainCameras;
};

TEST_F(Cameras, TheFirstFrameRaisesTheSelectionWithoutAnEvent) {
    LoadRig("Zoomed");
    EXPECT_EQ(PriorityOf(ECameraList::Zoomed), 100);
    EXPECT_EQ(PriorityOf(ECameraList::Static), 0);
    EXPECT_TRUE(Changes.empty());
    EXPECT_EQ(CameraController::Camera()->Name(), "Main");
    EXPECT_EQ(CameraController::UICamera()->Name(), "UICamera");
    // The main camera is announced even though the first virtual camera is not.
    EXPECT_EQ(MainCameras.size(), 1u);
}

TEST_F(Cameras, ASwapMovesTheTopPriorityAndTellsOnce) {
    LoadRig("Static");
    CameraController::SwapCamera(ECameraList::Zoomed);
    // Neither the repeated swap nor Count may add an event: three calls leave the one entry
    // "Zoomed".
    CameraController::SwapCamera(ECameraList::Zoomed);
    CameraController::SwapCamera(ECameraList::Count);
    EXPECT_EQ(PriorityOf(ECameraList::Zoomed), 100);
    EXPECT_EQ(PriorityOf(ECameraList::Static), 0);
    EXPECT_EQ(Changes, std::vector<std::string>{"Zoomed"});
    EXPECT_EQ(CameraController::CurrentVirtualCam()->Name(), "Zoomed");
    Step(2);
    EXPECT_EQ(Engine::VirtualCamera::Live()->Name(), "Zoomed");
}

TEST_F(Cameras, ALevelChangeAfterTheFirstFrameLeavesOneCameraOnTop) {
    std::optional<QBGame::TemplateLevel> level;
    // Reads the local variable at each call. It is still empty while the rig loads, so the
    // controller starts with its own choice, Static, and the level's choice arrives only with the
    // event below.
    QBGame::TemplateHost::Get().CurrentLevel = [&](Engine::Edition) { return level; };
    LoadRig("Static");
    level = QBGame::TemplateLevel{"Second", static_cast<int>(ECameraList::Zoomed)};
    QBGame::TemplateHost::Get().OnSetCurrentLevel.Raise(Engine::Edition::ZR2025);
    EXPECT_EQ(Controller()->SelectedCamera(), ECameraList::Zoomed);

    // The swap lowers the camera that really was on top, not the level's choice.
    CameraController::SwapCamera(ECameraList::Zoomed);
    // Had the swap lowered the selection, which the level had already set to Zoomed, Static would
    // still be at 100 beside it.
    EXPECT_EQ(PriorityOf(ECameraList::Zoomed), 100);
    EXPECT_EQ(PriorityOf(ECameraList::Static), 0);
    EXPECT_EQ(Changes, std::vector<std::string>{"Zoomed"});
}

TEST_F(Cameras, ASelectionBeyondTheCamerasChangesNothing) {
    LoadRig("Static");
    ExpectError("ECameraList parameter is greater than the size of the number of cameras");
    // The rig has two virtual cameras, so 5 lies past the end of the list and must be refused
    // before it is used as an index.
    CameraController::SwapCamera(static_cast<ECameraList>(5));
    EXPECT_EQ(PriorityOf(ECameraList::Static), 100);
}

TEST_F(Cameras, WithoutAControllerNothingHappens) {
    // The calls are static and may come before any rig is loaded, so they have to bear a missing
    // controller.
    CameraController::SwapCamera(ECameraList::Zoomed);
    CameraController::Shake(0.3f, 0.2f);
    EXPECT_FALSE(CameraController::CurrentVirtualCam());
    EXPECT_FALSE(CameraController::Camera());
}

TEST_F(Cameras, AMissingMainCameraIsStillTold) {
    // Both errors are expected before the load, as the bare controller has no child cameras to
    // find.
    ExpectError("Camera is invalid");
    ExpectError("No virtual cameras found");
    AddContent("Scenes/Bare.yaml", "objects:\n  - {name: Cameras, CameraController: {}}\n");
    Engine::Scenes::Load("Bare");
    // No frame is stepped: the event comes during the load. The assertion also guards front(),
    // which needs an entry.
    ASSERT_EQ(MainCameras.size(), 1u);
    EXPECT_EQ(MainCameras.front(), nullptr);
}

TEST_F(Cameras, DestructionClearsTheStatics) {
    LoadRig("Static");
    Engine::Destroy(Controller()->GetGameObject());
    // Gives the destruction a frame to take effect before the static cameras are read.
    Step(1);
    EXPECT_FALSE(CameraController::Camera());
    EXPECT_FALSE(CameraController::UICamera());
}

}  // namespace
