#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/core/storage/DataFolders.h"
#include "standins/frame/World.h"

namespace StandIns {
namespace {

/// Like a spreadsheet, the source knows no numbers: every cell is a text or a list of them.
nlohmann::json ToCells(const YAML::Node& node) {
    if (node.IsScalar()) {
        return node.Scalar();
    }
    nlohmann::json cells = node.IsMap() ? nlohmann::json::object() : nlohmann::json::array();
    for (const auto& child : node) {
        if (node.IsMap()) {
            cells[child.first.Scalar()] = ToCells(child.second);
        } else {
            cells.push_back(ToCells(child));
        }
    }
    return node.IsNull() ? nlohmann::json() : cells;
}

/// The online source of the design-data sheets: the packaged sheets, with the cells that were changed by command.
class Sheets : public Service {
public:
    explicit Sheets(World& world) : m_World(world), m_Changed(world.LoadState("sheets")) {
        world.Route("GET", "/sheets", [this](const WebCall&) { return WebReply::Json(Current().dump()); });
        world.Publish("sheets.url", fmt::format("https://{}/sheets", world.WebHost()));

        Commands& commands = world.GetCommands();
        commands.Add("sheets set", "SHEET ROW COLUMN VALUE", "Change a cell; rows count from 1, a list is '[1, 2]'",
                     [this](const Arguments& arguments) { return SetCell(arguments); });
        commands.Add("sheets reset", "", "Go back to the packaged sheets", [this](const Arguments&) {
            m_Changed = nlohmann::json::object();
            m_World.SaveState("sheets", m_Changed);
            return std::string();
        });
    }

private:
    nlohmann::json Current() const {
        const std::filesystem::path folder = Engine::DataFolders::Data() / "Common/RapidSheetData";
        nlohmann::json sheets = m_Changed;
        for (const auto& name : YAML::LoadFile(folder / "RSD.sheets")) {
            if (!sheets.contains(name.Scalar())) {
                sheets[name.Scalar()] = ToCells(YAML::LoadFile(folder / (name.Scalar() + ".sheet")));
            }
        }
        return sheets;
    }

    std::string SetCell(const Arguments& arguments) {
        const std::string& name = arguments.Text(0);
        const int row = arguments.Int(1);
        const std::string& value = arguments.Text(3);

        const nlohmann::json sheets = Current();
        if (!sheets.contains(name)) {
            throw CommandError("There is no sheet " + name);
        }
        nlohmann::json rows = sheets[name];
        if (row < 1 || row > static_cast<int>(rows.size()) + 1) {
            throw CommandError(fmt::format("{} has {} rows, and can grow by one", name, rows.size()));
        }
        rows[row - 1][arguments.Text(2)] = value.starts_with('[') ? ToCells(YAML::Load(value)) : nlohmann::json(value);
        m_Changed[name] = rows;
        m_World.SaveState("sheets", m_Changed);
        return {};
    }

    World& m_World;
    /// Whole sheets, by name.
    nlohmann::json m_Changed;
};

const Registered<Sheets> c_Sheets;

}  // namespace
}  // namespace StandIns
