#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/core/reflection/Node.h"

namespace ZADidaz {

/// All design-data sheets, in memory. It is loaded from a ".sheets" file, which lists the sheets' names; each sheet is
/// the ".sheet" file of that name beside it. docs/saves.md describes both.
class SheetAsset : public Engine::DataAsset {
public:
    /// Maps column names to cells.
    using Row = Engine::Node;

    /// Raises DataError unless `rows` is a list of maps.
    void SetSheet(const std::string& name, const Engine::Node& rows);

    /// Empty, with a warning, for an unknown sheet.
    std::vector<Row> Rows(const std::string& sheet) const;

    /// Sets the described fields of `object` from the cells of the same names. A cell that does not fit is logged and
    /// leaves its field alone.
    static void FillRow(const Engine::TypeInfo& type, void* object, const Row& row);

    /// Replaces the sheets that the online source (the setting "sheets.url") sends, all of them or none, and calls
    /// back on a later frame.
    void PullData(std::function<void(bool success)> onCompleted);

    /// Takes the sheets of the online source's reply, a JSON map of names to lists of rows: all of them, or none and
    /// a warning when the reply is not of that form.
    bool TakeReply(const std::string& json);

private:
    std::map<std::string, std::vector<Row>> m_Sheets;
};

}  // namespace ZADidaz
