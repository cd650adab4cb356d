#include "tools/gallery/app/toolkit/ToolkitScene.h"

#include "app/toolkit/setup/ToolkitSetup.h"

namespace Gallery {
namespace {

const Engine::Registered<ToolkitScene> c_ToolkitSceneType;

}  // namespace

void ToolkitScene::Awake() {
    QBBehaviour::Awake();
    QBGame::InstallToolkit();
}

}  // namespace Gallery
