/*
 * Matches the pressed button's name against a table for the edition, reads the matching column
 * from the links row and opens that address. The 2024 and 2025 editions use different row types,
 * so one templated search serves both tables.
 */
#include "app/menus/StoreState.h"

#include <array>

#include "app/game/StateRegistry.h"
#include "app/sheets/LinkRSD.h"
#include "app/sheets/LinkRSD2025.h"
#include "engine/platform/Desktop.h"
#include "engine/ui/controls/Button.h"

namespace QBGame {
namespace {

const StateRegistration c_StoreStateRegistration(EAppState::Store, [] { return ZADidaz::MakeQBObject<StoreState>(); });

// Pairs a piece of a button's name with a pointer to a string member of the row, so a new link
// needs only a table line and a column.
template <class Row>
struct StoreLink {
    std::string_view Name;
    std::string Row::*Column;
};

// Tested in this order, the first match winning.
const std::array<StoreLink<LinkRSD2025>, 3> c_Links2025 = {{
    {"SwitchLink", &LinkRSD2025::StoreSwitchLink},
    {"XboxLink", &LinkRSD2025::StoreXboxLink},
    {"PlaystationLink", &LinkRSD2025::StorePlaystationLink},
}};

const std::array<StoreLink<LinkRSD>, 11> c_Links2024 = {{
    {"SwitchLink", &LinkRSD::StoreSwitchLink},
    {"ScarlettLink", &LinkRSD::StoreScarlettLink},
    {"PS4Link", &LinkRSD::StorePS4Link},
    {"PS5Link", &LinkRSD::StorePS5Link},
    {"XB1Link", &LinkRSD::StoreXB1Link},
    {"SwitchSubscribeLink", &LinkRSD::StoreSwitchSubscribeLink},
    {"ScarlettSubscribeLink", &LinkRSD::StoreScarlettSubscribeLink},
    {"PS4SubscribeLink", &LinkRSD::StorePS4SubscribeLink},
    {"PS5SubscribeLink", &LinkRSD::StorePS5SubscribeLink},
    {"XB1SubscribeLink", &LinkRSD::StoreXB1SubscribeLink},
    {"MicrophoneLink", &LinkRSD::MicrophoneLink},
}};

// No match gives nullopt, while a match without a row gives an empty string, and OnUIButton treats
// the two differently. A name containing "PS5SubscribeLink" passes over "PS5Link", since
// "Subscribe" splits that text, and stops at its own entry.
template <class Row, size_t Count>
std::optional<std::string> Find(const std::array<StoreLink<Row>, Count>& links, const std::shared_ptr<Row>& row,
                                const std::string& name) {
    for (const StoreLink<Row>& link : links) {
        if (name.find(link.Name) != std::string::npos) {
            // A region without a row opens an empty address, as a row with an empty cell does.
            return row ? (*row).*link.Column : std::string();
        }
    }
    return std::nullopt;
}

}  // namespace

StoreState::StoreState() : MenuState(EAppState::Store) {}

void StoreState::Enter() {
    ShowPrefab();
    MenuState::Enter();
}

void StoreState::Exit() {
    MenuState::Exit();
    HidePrefab();
}

std::optional<std::string> StoreState::LinkFor(const std::string& buttonName) const {
    // Every edition other than ZR2024 uses the 2025 table.
    if (GetEdition() == Engine::Edition::ZR2024) {
        return Find(c_Links2024, LinkRSD::Instance(), buttonName);
    }
    return Find(c_Links2025, LinkRSD2025::Instance(), buttonName);
}

bool StoreState::OnUIButton(Engine::Button& button) {
    if (MenuState::OnUIButton(button)) {
        return true;
    }
    const std::optional<std::string> link = LinkFor(button.GetGameObject()->Name());
    // Only an unknown name is left unhandled; an empty address still goes to OpenUrl and consumes
    // the press.
    if (!link) {
        return false;
    }
    Engine::Desktop::OpenUrl(*link);
    return true;
}

}  // namespace QBGame
