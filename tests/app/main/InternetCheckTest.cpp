#include <gtest/gtest.h>

#include <optional>

#include "app/main/Main.h"
#include "engine/core/storage/Settings.h"
#include "tests/support/engine/EngineFixture.h"
#include "tests/support/standins/StandIns.h"

namespace {

class InternetCheck : public Testing::EngineFixture {
protected:
    // Stays empty if no answer comes within the wait, which equals neither true nor false, so the
    // caller's comparison fails as well.
    std::optional<bool> Check() {
        std::optional<bool> online;
        QBGame::Main::CheckInternetConnection([&online](bool answer) { online = answer; });
        EXPECT_TRUE(WaitUntilReal([&online] { return online.has_value(); }, 10.0));
        return online;
    }

    Testing::StandIns m_StandIns;
};

TEST_F(InternetCheck, AnyAnswerMeansOnline) {
    EXPECT_EQ(Check(), true);
    // A server that answers with an error is still there.
    m_StandIns.Command("fail /internet 503");
    EXPECT_EQ(Check(), true);
    m_StandIns.Command("fail /internet garbage");
    EXPECT_EQ(Check(), true);
}

TEST_F(InternetCheck, NoAnswerMeansOffline) {
    m_StandIns.Kill();
    EXPECT_EQ(Check(), false);
}

}  // namespace
