/*
 * Keeps one platform component per edition alive across scene loads and gives its variants the
 * step that loads the common package and then the first scene. Awake claims the edition's slot in
 * process-wide statics. File reads go through a replaceable hook stored beside those slots, with
 * the disk as the fallback.
 */
#include "app/template/bootstrap/QBPlatform.h"

#include "app/template/bootstrap/EBundle.h"
#include "app/template/host/TemplateHost.h"
#include "engine/core/log/Log.h"
#include "engine/core/object/ProcessState.h"
#include "engine/core/storage/Files.h"
#include "engine/scene/Scenes.h"
#include "framework/assets/AssetLoader.h"
#include "framework/files/IO.h"
#include "framework/misc/Misc.h"

namespace QBGame {
namespace {

const Engine::Registered<QBPlatform> c_QBPlatformType;

struct PlatformStatics {
    Engine::PerEdition<Engine::Ref<QBPlatform>> Instances;
    QBPlatform::LoadFileDlg LoadFile;
};

PlatformStatics& Statics() {
    return Engine::ProcessState<PlatformStatics>();
}

}  // namespace

void QBPlatform::Describe(Engine::TypeBuilder<QBPlatform>& type) {
    type.Field("m_SceneToLoad", &QBPlatform::m_SceneToLoad);
}

Engine::Ref<QBPlatform> QBPlatform::Instance(Engine::Edition edition) {
    return Statics().Instances[edition];
}

QBPlatform::LoadFileDlg& QBPlatform::s_LoadFile() {
    return Statics().LoadFile;
}

bool QBPlatform::LoadFile(const std::string& path, Engine::Bytes& data) {
    // A hook that is set decides alone: when it answers false, the disk is not tried.
    if (Statics().LoadFile) {
        return Statics().LoadFile(path, data);
    }
    if (ZADidaz::IO::LoadFile(path, data)) {
        return true;
    }
    // The reader answers false for an empty file as for a missing one; only the first counts as read here.
    return !ZADidaz::Misc::IsConsole() && Engine::Files::ReadOwnFile(path, 0).Text.has_value();
}

void QBPlatform::Awake() {
    // Taken by reference, so that the assignment below fills the slot in the statics itself.
    Engine::Ref<QBPlatform>& instance = Statics().Instances[GetEdition()];
    // A second component leaves before the base Awake and never takes the slot. The return ends
    // only this function, so an override that called it carries on with its own next line.
    if (instance && instance.Get() != this) {
        Engine::Log::Error("QBPlatform.Awake() - Multiple instances?");
        Engine::Destroy(GetGameObject());
        return;
    }
    ZADidaz::QBBehaviour::Awake();
    instance = this;
    Engine::DontDestroyOnLoad(GetGameObject());
}

void QBPlatform::LoadCommonBundleAndLoadScene() {
    Host::ActivateTimeProfiler(GetEdition());
    // The callback keeps the name, for a component that is destroyed while the package loads.
    ZADidaz::AssetLoader::LoadAssetPackageAsync(
        Const::EBundle::Common,
        [scene = m_SceneToLoad](bool success) {
            if (success) {
                Engine::Scenes::LoadAsync(scene);
            }
        },
        true);
}

}  // namespace QBGame
