#include "online/packs/DLCMobile.h"

#include <string>

#include "engine/content/Asset.h"
#include "engine/content/Assets.h"
#include "engine/core/log/Log.h"
#include "engine/core/reflection/Json.h"
#include "engine/core/storage/DataFolders.h"
#include "game/seasons/SkuConfig.h"
#include "online/packs/DLCManager.h"

namespace Quorvel {

void DLCMobile::Init(DLCManager& manager) {
    m_FolderPath = Engine::DataFolders::Persistent() / "DLCMobile";
    manager.ClearCatalogue();
    for (const char* file : skuList) {
        // The packs lie with the content that both editions share.
        const std::string path = std::string("SKUSongs/") + file;
        const Engine::Ref<Engine::TextAsset> asset = Engine::Assets::Load<Engine::TextAsset>(path);
        if (!asset) {
            Engine::Log::Error("[DLCMobile] No pack " + path);
            continue;
        }
        MultiplayerShared::SKUConfig pack;
        try {
            pack = Engine::Json::FromJson<MultiplayerShared::SKUConfig>(asset->Text());
        } catch (const std::exception& exception) {
            Engine::Log::Error(std::string("[DLCMobile] Cannot read the pack ") + file + ": " + exception.what());
            continue;
        }
        manager.ApplyPack(pack, "", true, false);
        manager.AllDlcInstalled(0);
    }
}

}  // namespace Quorvel
