/*
 * Fills a map with a sheet's rows, keyed by region, and picks the current row from it; Fetch
 * leaves the current row as it was, so a new reading shows only after the next Select.
 */
#include "app/sheets/RegionRows.h"

#include "app/main/Main.h"
#include "app/sheets/LinkRSD.h"
#include "app/sheets/LinkRSD2025.h"
#include "engine/core/log/Log.h"
#include "engine/core/reflection/Enum.h"
#include "framework/log/QBLog.h"
#include "framework/sheets/RSD.h"

namespace QBGame {

template <class Row>
void RegionRows<Row>::Fetch(const std::string& sheet, const std::string& owner) {
    m_Rows.clear();
    for (const std::shared_ptr<Row>& row : ZADidaz::RSD::GetSheet<Row>(sheet)) {
        // With two German rows the first is kept and the second only raises the pop-up.
        if (m_Rows.contains(row->Region)) {
            Main::PopUpError(
                owner + ".FetchLinks() - Multiple Link instance detected: " + Engine::EnumName(row->Region),
                std::nullopt);
            continue;
        }
        m_Rows.emplace(row->Region, row);
        Engine::Log::Info("fetch: " + Engine::EnumName(row->Region));
    }
}

template <class Row>
void RegionRows<Row>::Select(ERegion region, const std::string& owner) {
    const auto found = m_Rows.find(region);
    if (found == m_Rows.end()) {
        ZADidaz::QBLog::LogRed(owner + ".SetInstance(region) - Did not find region: " + Engine::EnumName(region));
        return;
    }
    m_Current = found->second;
}

// The member templates are defined in this .cpp, so a further row type needs its own line here or
// it fails to link.
template class RegionRows<LinkRSD>;
template class RegionRows<LinkRSD2025>;

}  // namespace QBGame
