#include <gmock/gmock.h>

#include <vector>

#include "engine/core/time/Time.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "tests/app/sing/SingingApp.h"

namespace Testing {
namespace {

/// How the 2025 microphone screen watches the network while the singer sings.
class NetworkQualityTest : public SingingApp {
protected:
    void Sing() {
        OpenHome(true);
        PairWithTheCode();
        ASSERT_TRUE(WaitForDisplay(Display::Playing));
    }

    /// Steps until `count` calls of the pairing service's ping have come, and returns the game time at which each
    /// came.
    std::vector<double> WebPings(std::size_t count) {
        std::vector<double> times;
        const auto pings = [this] {
            std::size_t found = 0;
            for (const auto& call : standIns.Received("web")) {
                found += call.at("path") == "/ping" ? 1 : 0;
            }
            return found;
        };
        // The clock runs no faster than the real one, so that a ping's way to the service costs no more game time
        // than it takes.
        const bool came = WaitUntilReal([&] {
            if (pings() > times.size()) {
                times.push_back(Engine::Time::Unscaled());
            }
            return times.size() >= count;
        });
        EXPECT_TRUE(came);
        return times;
    }

    /// Steps until the console has had `count` reports of the network's quality, and gives them all. The pings are
    /// timed by the wall clock, so a loaded machine's slow frames read as latency until its load eases: the budget is
    /// the app's own time, and its clock runs no faster than the real one.
    std::vector<StandIns::Entry> QualityReports(std::size_t count) {
        std::vector<StandIns::Entry> reports;
        EXPECT_TRUE(WaitUntilReal(
            [&] {
                reports = standIns.Received("console.quality");
                return reports.size() >= count;
            },
            c_ReportSeconds));
        return reports;
    }

    static constexpr double c_ReportSeconds = 60.0;
};

TEST_P(NetworkQualityTest, ALateEchoShowsTheBadgeAndTellsTheConsoleOnce) {
    Sing();
    const auto badge = Get<Engine::CanvasGroup>("BadNetworkQuality");
    EXPECT_EQ(badge->Alpha(), 0.0f);
    standIns.Command("console ping-delay 400");
    const auto late = QualityReports(1);
    ASSERT_EQ(late.size(), 1u);
    EXPECT_EQ(late.at(0).at("value"), "1");
    EXPECT_TRUE(WaitUntil([&] { return badge->Alpha() > 0.95f; }));

    standIns.Command("console ping-delay 0");
    const auto quality = QualityReports(2);
    ASSERT_EQ(quality.size(), 2u);
    EXPECT_EQ(quality.at(1).at("value"), "0");
    EXPECT_TRUE(WaitUntil([&] { return badge->Alpha() < 0.05f; }));
    Wait(3);
    EXPECT_EQ(standIns.Received("console.quality").size(), 2u);
}

TEST_P(NetworkQualityTest, ThePairingServiceIsPingedAfterTwoSecondsThenEveryFive) {
    standIns.Command("forget");
    OpenHome(true);
    OpenTheCodeScreen();
    TypeCode(standIns.PairingCode());
    ASSERT_FALSE(standIns.WaitFor("console.connected", 1, [this] { Step(1); }).empty());
    const double connected = Engine::Time::Unscaled();
    const std::vector<double> pings = WebPings(3);
    ASSERT_EQ(pings.size(), 3u);
    EXPECT_NEAR(pings[0] - connected, 2.0, 0.5);
    EXPECT_NEAR(pings[1] - pings[0], 5.0, 0.5);
    EXPECT_NEAR(pings[2] - pings[1], 5.0, 0.5);
}

INSTANTIATE_TEST_SUITE_P(Only2025, NetworkQualityTest, testing::Values(Engine::Edition::ZR2025), EditionName);

}  // namespace
}  // namespace Testing
