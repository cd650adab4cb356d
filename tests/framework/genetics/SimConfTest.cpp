#include "framework/genetics/SimConf.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/core/device/Device.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/debug/Gui.h"
#include "framework/debug/GUIHelper.h"
#include "tests/support/engine/EngineFixture.h"

namespace ZADidaz::GenomIK {
namespace {

using testing::IsSupersetOf;

/// Draws a simulation's settings panel every frame, as a simulator's host would.
class SettingsHost : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<SettingsHost>& /*type*/) {}

    SimConf conf;

protected:
    void OnGUI() override { conf.OnGUI(nullptr); }
};

const Engine::Registered<SettingsHost> c_SettingsHostType("Testing.SettingsHost");

class SimConfTest : public Testing::EngineFixture {
protected:
    static std::vector<std::string> Texts() {
        std::vector<std::string> texts;
        for (const Engine::Gui::Element& element : Engine::Gui::Elements()) {
            texts.push_back(element.Text);
        }
        return texts;
    }

    /// The panel's grid has 5 columns and 24 rows; the position is in cells from the top left corner.
    static void TapCell(Engine::Vector2 position) {
        const Engine::Vector2 fraction = position / Engine::Vector2(5, 24);
        TapAt(Engine::Vector2(fraction.x, 1.0f - fraction.y) * Engine::Vector2(Engine::Device::Profile().ScreenSize));
        Step();
    }
};

TEST_F(SimConfTest, ThePanelShowsTheSettingsAndItsSlidersChangeThem) {
    const auto host = Engine::GameObject::Create("Simulation")->AddComponent<SettingsHost>();
    Step();
    EXPECT_THAT(Texts(), IsSupersetOf({"GenomePerMatch", "5", "MutationRate", "0.02", "FinalChildCount: ", "2000",
                                       "MatchCount", "20", "ChildPerMatch", "100", "MinMatchRange", "0",
                                       "MaxMatchRange", "ResearchAxisDif", "0.1", "AgentCount", "1500"}));

    // The match count's slider lies in column 2, two rows below its label at row 18.
    TapCell({2.1f, 20.5f});
    const int matches = host->conf.MatchCount();
    EXPECT_LT(matches, 100);
    EXPECT_GE(matches, 1);
    Step();
    EXPECT_THAT(Texts(), testing::Contains(fmt::format("{}", matches * 100))) << "the count of children follows";

    // The lowest parent index cannot pass the highest: its slider ends at the smaller of the two bounds.
    host->conf.SetMaxMatchRange(8);
    Step();
    TapCell({3.97f, 20.5f});
    EXPECT_LE(host->conf.MinMatchRange(), 8);
    EXPECT_GT(host->conf.MinMatchRange(), 5);
    EXPECT_EQ(GUIHelper::ItemCount(), Engine::Vector2(3, 5)) << "the panel restores the grid it found";
}

}  // namespace
}  // namespace ZADidaz::GenomIK
