/*
 * Loads the design-data sheets from content files or from an online source and hands out their
 * rows. ImportSheets fills a new asset through SetSheet, and PullData passes a web reply to
 * TakeReply; both routes run CheckedRows before they store anything in m_Sheets. Readers then
 * fetch rows by sheet name with Rows and copy the cells into their own objects with FillRow. Bad
 * data travels as DataError, which TakeReply and FillRow turn into warnings, while the import lets
 * it through to its caller.
 */
#include "framework/sheets/SheetAsset.h"

#include <filesystem>

#include "engine/content/Assets.h"
#include "engine/content/ContentFiles.h"
#include "engine/core/log/Log.h"
#include "engine/core/reflection/Json.h"
#include "engine/core/storage/Files.h"
#include "engine/core/storage/Settings.h"
#include "engine/net/http/WebRequest.h"

namespace ZADidaz {

namespace {

/// The most values that the sheets' source may send (see `Engine::Json::Parse`): the packaged sheets make a few
/// hundred, and the reply's cap alone would let a list of single digits make eight million.
constexpr std::size_t c_SheetValues = 100'000;

const Engine::Setting<std::string> c_SheetsUrl{"sheets.url", "https://127.0.0.1:47443/sheets",
                                               "Address of the design-data sheets' online source"};

/// Reads as content does, so that a misspelt column is reported with its file and line.
class CellContext : public Engine::ReadContext {
public:
    bool IsContent() const override { return true; }
};

std::vector<SheetAsset::Row> CheckedRows(const Engine::Node& rows) {
    for (const Engine::Node& row : rows.Items()) {
        if (!row.IsMap()) {
            row.Fail("a row must map column names to cells");
        }
    }
    return rows.Items();
}

// A file that is not found and one that cannot be read both end as an empty `text`, and so as the
// same error.
Engine::Node ReadSheetFile(const std::string& path) {
    const auto file = Engine::ContentFiles::Find(path);
    const auto text = file ? Engine::Files::ReadText(*file) : std::nullopt;
    if (!text) {
        throw Engine::DataError(path + " is missing");
    }
    return Engine::ContentFiles::ParseYaml(*text, path);
}

// The request's path has no extension: for "data/game" this reads "data/game.sheets", and a listed
// name "Items" then reads "data/Items.sheet". One missing or malformed sheet fails the whole
// import.
Engine::Ref<Engine::Object> ImportSheets(const Engine::AssetImporter::Request& request) {
    const std::filesystem::path folder = std::filesystem::path(request.path).parent_path();
    const Engine::Node names = ReadSheetFile(request.path + ".sheets");
    const auto asset = Engine::DataAsset::CreateInstance<SheetAsset>();
    for (const Engine::Node& name : names.Items()) {
        asset->SetSheet(name.AsText(), ReadSheetFile(folder / (name.AsText() + ".sheet")));
    }
    return asset;
}

const Engine::AssetImporter c_SheetsImporter(&Engine::TypeOf<SheetAsset>, {".sheets"}, &ImportSheets);

}  // namespace

void SheetAsset::SetSheet(const std::string& name, const Engine::Node& rows) {
    // The right side is evaluated first, so when CheckedRows throws, no empty entry is left under
    // the name.
    m_Sheets[name] = CheckedRows(rows);
}

// Returns a copy, so the caller's rows stay valid when a later TakeReply replaces the map.
std::vector<SheetAsset::Row> SheetAsset::Rows(const std::string& sheet) const {
    const auto found = m_Sheets.find(sheet);
    if (found == m_Sheets.end()) {
        Engine::Log::Warning("There is no sheet named " + sheet, this);
        return {};
    }
    return found->second;
}

// Reads each cell as a map of its own, so that one bad cell costs only its own column. `object`
// must really be of `type`, as the void pointer hides a mismatch from the compiler.
void SheetAsset::FillRow(const Engine::TypeInfo& type, void* object, const Row& row) {
    for (const Engine::Node::Member& cell : row.Members()) {
        Engine::Node single = Engine::Node::Map({cell});
        single.CopyOrigin(row);
        try {
            CellContext().Read(type, object, single);
        } catch (const Engine::DataError& error) {
            Engine::Log::Warning("Column " + cell.first + " of " + type.Name() + " was not read: " + error.what());
        }
    }
}

void SheetAsset::PullData(std::function<void(bool success)> onCompleted) {
    const auto request = Engine::WebRequest::Send(Engine::HttpRequest::Get(c_SheetsUrl.Get()));
    // The request keeps itself alive until it has called back.
    request->OnCompleted(this, [this, &reply = *request, onCompleted = std::move(onCompleted)] {
        onCompleted(reply.Succeeded() && TakeReply(reply.Text()));
    });
}

bool SheetAsset::TakeReply(const std::string& json) {
    try {
        const Engine::Node reply = Engine::Json::Parse(json, c_SheetValues);
        if (!reply.IsMap()) {
            reply.Fail("it must map names to sheets");
        }
        // Works on a copy: with sheets A and B held, a reply of B and C gives A, the new B, and C.
        // If C is malformed, the exception skips the move below and the old A and B stay.
        auto sheets = m_Sheets;
        for (const auto& [name, rows] : reply.Members()) {
            sheets[name] = CheckedRows(rows);
        }
        m_Sheets = std::move(sheets);
        return true;
    } catch (const Engine::DataError& error) {
        Engine::Log::Warning(std::string("The sheets' source sent a bad reply: ") + error.what(), this);
        return false;
    }
}

}  // namespace ZADidaz
