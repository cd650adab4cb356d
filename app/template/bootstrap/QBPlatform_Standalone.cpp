/*
 * Requests the common package and the first scene from Awake, right after the base class's Awake.
 */
#include "app/template/bootstrap/QBPlatform_Standalone.h"

namespace QBGame {
namespace {

const Engine::Registered<QBPlatform_Standalone> c_QBPlatformStandaloneType;

}  // namespace

void QBPlatform_Standalone::Awake() {
    QBPlatform::Awake();
    LoadCommonBundleAndLoadScene();
}

}  // namespace QBGame
