#pragma once

#include <functional>
#include <string>

#include "engine/core/text/Bytes.h"
#include "framework/object/QBBehaviour.h"

namespace QBGame {

/// The platform component of the first scene. The first one of its edition survives every scene load; its variants
/// start the app by loading the common package and then the scene "CoreSystems". Main thread only.
class QBPlatform : public ZADidaz::QBBehaviour {
public:
    /// Reads a whole file into `data`; true when it was read.
    using LoadFileDlg = std::function<bool(const std::string& path, Engine::Bytes& data)>;

    static void Describe(Engine::TypeBuilder<QBPlatform>& type);

    /// The surviving platform component of the edition; it is never cleared.
    static Engine::Ref<QBPlatform> Instance(Engine::Edition edition = Engine::CreationEdition());

    /// The hook that a platform layer may set in place of the disk. Nothing in the program sets it.
    static LoadFileDlg& s_LoadFile();

    /// Through the hook when it is set, else from disk: an empty file counts as read, a missing one does not.
    static bool LoadFile(const std::string& path, Engine::Bytes& data);

    const std::string& SceneToLoad() const { return m_SceneToLoad; }

protected:
    void Awake() override;

    void LoadCommonBundleAndLoadScene();

private:
    std::string m_SceneToLoad = "CoreSystems";
};

}  // namespace QBGame
