#include "online/packs/zr2024/DLCMobile.h"

#include "engine/core/log/Log.h"
#include "engine/core/reflection/Json.h"
#include "engine/core/storage/DataFolders.h"
#include "engine/core/storage/Files.h"
#include "game/seasons/SkuConfig.h"
#include "online/downloads/AnswerCaps.h"
#include "online/packs/DLCManager.h"

namespace ZR2024::Quorvel {
namespace {

/// A pack's name, and the line break after it.
constexpr std::size_t c_LargestNameFile = 4096;

}  // namespace

void DLCMobile::Init() {
    m_FolderPath = Engine::DataFolders::Persistent() / "DLCMobile";
}

std::optional<std::string> DLCMobile::PackFileName(const std::string& nameText) {
    std::string name = nameText.substr(0, nameText.find_first_of("\r\n"));
    name.erase(name.find_last_not_of(" \t\f\v") + 1);
    // The name comes from a file anyone may have put there: it must stay a plain name inside the folder.
    const bool plain = !name.empty() && name != "." && name != ".." &&
                       name.find_first_of(std::string("/\\:\0", 4)) == std::string::npos;
    if (!plain) {
        return std::nullopt;
    }
    return name + ".json";
}

void DLCMobile::EnumerateContent(::Quorvel::DLCManager& manager) {
    const std::filesystem::path nameFile = m_FolderPath / "name.txt";
    std::error_code error;
    if (!std::filesystem::exists(nameFile, error)) {
        Engine::Log::Info("NO DLC");
        manager.AllDlcInstalled(0);
        return;
    }
    // Everything is read before anything is applied, so that a bad pack changes nothing.
    std::optional<::Quorvel::MultiplayerShared::SKUConfig> pack;
    std::string problem;
    // The program never writes these files, so it never moves them: a pipe, a device or a file of gigabytes in their
    // place is refused at once, as no pack.
    const std::optional<std::string> nameText = Engine::Files::ReadOwnFile(nameFile, c_LargestNameFile).Text;
    const std::optional<std::string> fileName = nameText ? PackFileName(*nameText) : std::nullopt;
    using ::Quorvel::PlayfabOnline::AnswerCaps::c_Document;
    using ::Quorvel::PlayfabOnline::AnswerCaps::c_DocumentValues;
    if (!fileName) {
        problem = "name.txt names no file of the folder";
    } else if (const std::optional<std::string> text =
                   Engine::Files::ReadOwnFile(m_FolderPath / *fileName, c_Document).Text;
               !text) {
        problem = *fileName + " cannot be read";
    } else {
        try {
            pack = Engine::Json::FromJson<::Quorvel::MultiplayerShared::SKUConfig>(*text, c_DocumentValues);
        } catch (const std::exception& exception) {
            problem = *fileName + ": " + exception.what();
        }
    }
    if (pack) {
        try {
            manager.ApplyPack(*pack, m_FolderPath.string(), false, true);
        } catch (const std::exception& exception) {
            // A row that the 2024 importer refuses: the songs before it stay, the SKU does not change.
            problem = *fileName + ": " + exception.what();
            pack.reset();
        }
    }
    if (!pack) {
        Engine::Log::Error("[EnumerateContent] Cannot read the DLC pack: " + problem);
        Engine::Log::Info("NO DLC");
        manager.AllDlcInstalled(0);
        return;
    }
    manager.SetDialogAssetPath(m_FolderPath.string());
    manager.AllDlcInstalled(0);
}

}  // namespace ZR2024::Quorvel
