/*
 * Points the save file's storage hooks at functions that store nothing, sets bundle loading to
 * memory, and requests the common package from Start. Because the settings are made in Awake, they
 * are in place before that request.
 */
#include "app/template/bootstrap/QBPlatform_Switch.h"

#include "engine/core/device/Device.h"
#include "framework/bundles/AssetBundleLoader.h"
#include "framework/saves/SaveFile.h"

namespace QBGame {
namespace {

const Engine::Registered<QBPlatform_Switch> c_QBPlatformSwitchType;

}  // namespace

void QBPlatform_Switch::Awake() {
    QBPlatform::Awake();
    // In the editor the save hooks are left as they are; the bundle setting below applies there
    // too.
    if (!Engine::Device::Profile().IsEditor) {
        ZADidaz::SaveFile::Storage& hooks = ZADidaz::SaveFile::Hooks();
        hooks.LoadData = &QBPlatform_Switch::LoadData;
        hooks.SaveData = &QBPlatform_Switch::SaveData;
        hooks.Exists = &QBPlatform_Switch::Exists;
        hooks.DeleteData = &QBPlatform_Switch::DeleteData;
    }
    ZADidaz::AssetBundleLoader::SetBundleLoading(ZADidaz::EBundleLoading::Memory);
}

void QBPlatform_Switch::Start() {
    QBPlatform::Start();
    LoadCommonBundleAndLoadScene();
}

void QBPlatform_Switch::SaveData(const std::string&, const std::string&) {}

std::string QBPlatform_Switch::LoadData(const std::string&) {
    return {};
}

bool QBPlatform_Switch::Exists(const std::string&) {
    return false;
}

void QBPlatform_Switch::DeleteData(const std::string&) {}

}  // namespace QBGame
