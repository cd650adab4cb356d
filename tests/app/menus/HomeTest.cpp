#include <gtest/gtest.h>

#include "app/menus/BottomMenuUI.h"
#include "app/save/MainSave.h"
#include "tests/support/shell/ShellFixture.h"

namespace QBGame {
namespace {

class HomeTest : public Testing::ShellFixture {};

TEST_F(HomeTest, Probe) {
    AllowErrors();
    try {
        StartApp();
    } catch (const std::exception& e) {
        std::cout << e.what() << std::endl;
    }
    Wait(1.0);
    Shot("/tmp/ss/e2e_home1.png");
    Tap("CancelButton");
    Wait(1.0);
    Shot("/tmp/ss/e2e_home2.png");
    std::cout << Testing::DescribeScene() << std::endl;
    for (const auto& line : LogLines())
        std::cout << line << std::endl;
}

}  // namespace
}  // namespace QBGame
