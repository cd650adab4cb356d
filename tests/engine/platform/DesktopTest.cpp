/*
 * Checks what the user is told when a link can't be handed to the desktop. Both ends are replaced:
 * the opener decides whether handing on succeeds, and the notifier collects messages instead of
 * showing them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/terms/Terms.h"
#include "engine/platform/Desktop.h"
#include "tests/support/base/BaseFixture.h"

namespace Engine {
namespace {

using DesktopTest = Testing::BaseFixture;

struct Notice {
    std::string Title;
    std::string Text;
};

TEST_F(DesktopTest, WhatCannotBeHandedOnIsToldInTheDevicesLanguageWithWhereItWas) {
    std::vector<std::string> handed;
    Desktop::SetOpener([&handed](const std::string& target) {
        handed.push_back(target);
        // Returning false stands for a desktop that could not open the link, which is what sets
        // off the notice.
        return false;
    });
    std::vector<Notice> notices;
    Desktop::SetNotifier([&notices](const std::string& title, const std::string& text) {
        notices.push_back({title, text});
    });
    ASSERT_TRUE(Terms::SetCurrentLanguage("de"));

    EXPECT_FALSE(Desktop::OpenUrl("https://store.example/songs"));
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].Title, *Terms::TryTranslate("Desktop/CannotOpen/Title"));
    // The search text joins the end of the German sentence to the address on its own line, so it
    // proves the language and the address together.
    EXPECT_NE(notices[0].Text.find("selbst:\nhttps://store.example/songs"), std::string::npos) << notices[0].Text;

    // A text that is no link never reaches the desktop, and is the program's mistake, not the user's to mend.
    EXPECT_FALSE(Desktop::OpenUrl("songs"));
    EXPECT_EQ(handed.size(), 1u);
    EXPECT_EQ(notices.size(), 1u);
}

TEST_F(DesktopTest, WhatIsHandedOnIsNotTold) {
    Desktop::SetOpener([](const std::string&) { return true; });
    int notices = 0;
    Desktop::SetNotifier([&notices](const std::string&, const std::string&) { ++notices; });
    EXPECT_TRUE(Desktop::OpenUrl("https://store.example/songs"));
    EXPECT_EQ(notices, 0);
}

}  // namespace
}  // namespace Engine
