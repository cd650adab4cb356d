/*
 * Parses each song list into a pack and passes it on to the manager, which takes the songs and the
 * SKU from it. A file that is missing or does not parse is skipped, so the ones after it still
 * apply.
 */
#include "online/packs/DLCMobile.h"

#include <string>

#include "engine/content/Asset.h"
#include "engine/core/log/Log.h"
#include "engine/core/reflection/Json.h"
#include "engine/core/storage/DataFolders.h"
#include "framework/assets/AssetLoader.h"
#include "game/seasons/SkuConfig.h"
#include "online/packs/DLCManager.h"

namespace Quorvel {

void DLCMobile::Init(DLCManager& manager) {
    m_FolderPath = Engine::DataFolders::Persistent() / "DLCMobile";
    manager.ClearCatalogue();
    for (const char* file : skuList) {
        // From the common package whatever the edition's prefix; the loader logs a missing file.
        const Engine::Ref<Engine::TextAsset> asset =
            ZADidaz::AssetLoader::LoadAsset<Engine::TextAsset>({}, std::string("SKUSongs/") + file, false, true, false);
        if (!asset) {
            continue;
        }
        MultiplayerShared::SKUConfig pack;
        try {
            pack = Engine::Json::FromJson<MultiplayerShared::SKUConfig>(asset->Text());
        } catch (const std::exception& exception) {
            Engine::Log::Error(std::string("[DLCMobile] Cannot read the pack ") + file + ": " + exception.what());
            continue;
        }
        // Because known ids are skipped, a song listed in two packs keeps the row of the pack that
        // stands earlier in `skuList`.
        manager.ApplyPack(pack, "", true, false);
        manager.AllDlcInstalled(0);
    }
}

}  // namespace Quorvel
