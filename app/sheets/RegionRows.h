#pragma once

#include <map>
#include <memory>
#include <string>

#include "app/sheets/SheetEnums.h"

namespace QBGame {

/// The rows of a sheet that holds one row per region, and the row of the phone's region, for the store-link sheets of
/// both editions. Main thread only.
template <class Row>
class RegionRows {
public:
    /// Reads the sheet again. A second row of a region raises the error pop-up; the first one stays. `owner` names the
    /// row class in the messages.
    void Fetch(const std::string& sheet, const std::string& owner);
    /// Makes the region's row the current one; without a row the current one stays, and that is logged.
    void Select(ERegion region, const std::string& owner);
    const std::shared_ptr<Row>& Current() const { return m_Current; }

private:
    std::map<ERegion, std::shared_ptr<Row>> m_Rows;
    std::shared_ptr<Row> m_Current;
};

}  // namespace QBGame
