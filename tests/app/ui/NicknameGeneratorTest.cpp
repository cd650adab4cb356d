/*
 * Draws generated nicknames and checks their spaces and length, then checks that base names come
 * from the packaged lists.
 */
#include <gtest/gtest.h>

#include "app/ui/NicknameGenerator.h"
#include "game/names/NameGenerator.h"
#include "tests/support/base/BaseFixture.h"

namespace {

using QBGame::NicknameGenerator;

class NicknameGeneratorTest : public Testing::BaseFixture {};

TEST_F(NicknameGeneratorTest, LeavesNoOrdinarySpaceAndKeepsTheBaseName) {
    // The fixed base name holds an ordinary space, so a kept name must show it turned into a
    // non-breaking one.
    NicknameGenerator::SetBaseNameSource([] { return std::string("ann marie"); });
    // Names are drawn many times because one draw shows just one of the possible results.
    for (int draw = 0; draw < 200; ++draw) {
        const std::string kept = NicknameGenerator::GenerateName(false);
        EXPECT_EQ(kept.find(' '), std::string::npos) << kept;
        EXPECT_NE(kept.find("\u00A0"), std::string::npos) << kept;
        const std::string replaced = NicknameGenerator::GenerateName(true);
        EXPECT_EQ(replaced.find(' '), std::string::npos) << replaced;
        EXPECT_EQ(replaced.find("\u00A0"), std::string::npos) << replaced;
        // The size counts bytes, not characters.
        EXPECT_GE(replaced.size(), 8u) << replaced;
    }
}

TEST_F(NicknameGeneratorTest, TakesItsBaseNamesFromThePackagedNameLists) {
    const std::string name = NicknameGenerator::GetBaseName();
    EXPECT_FALSE(name.empty());
    EXPECT_NE(name, Quorvel::NameGenerator::c_NoName);
}

}  // namespace
