/*
 * Checks how a Term turns its key into text in the current language, for keys that exist, keys
 * that do not and keys that carry sprite markup. Terms are built from a key with an edition, from
 * a plain string or from JSON, and the two editions are compared where they differ. Failed lookups
 * leave entries in the log, which the tests read back and clear.
 */
#include "game/terms/Term.h"

#include <gmock/gmock.h>

#include "engine/content/terms/Terms.h"
#include "engine/core/reflection/Json.h"
#include "tests/support/base/BaseFixture.h"

namespace Quorvel {
namespace {

using TermTest = Testing::BaseFixture;
using Engine::Edition;

TEST_F(TermTest, TranslatesInTheCurrentLanguage) {
    ASSERT_TRUE(Engine::Terms::SetCurrentLanguage("GERMAN"));
    for (Edition edition : {Edition::ZR2024, Edition::ZR2025}) {
        EXPECT_EQ(Term("PopUp/Yes", edition).Localized(), "Ja");
    }
    const Term fromText = std::string("PopUp/No");
    EXPECT_EQ(fromText.Localized(), "Nein");
    EXPECT_EQ(static_cast<const std::string&>(fromText), "PopUp/No");
    EXPECT_EQ(fromText.ToString(), "PopUp/No");

    const Term loaded = Engine::Json::FromJson<Term>(R"({"Value": "PopUp/Yes"})");
    EXPECT_EQ(loaded.Localized(), "Ja");
    EXPECT_EQ(Engine::Json::ToJson(loaded), R"({"Value":"PopUp/Yes"})");
}

TEST_F(TermTest, AMissingTermShowsItsKeyIn2025AndNothingIn2024) {
    EXPECT_EQ(Term("Nowhere/Title", Edition::ZR2025).Localized(), "#Nowhere/Title");
    EXPECT_TRUE(Logged("Problem with getting the term : Nowhere/Title"));
    // The 2025 message is logged, but not as an error, so the error list stays empty. The same
    // message in 2024 is an error.
    EXPECT_THAT(Errors(), testing::IsEmpty());

    EXPECT_EQ(Term("Nowhere/Title", Edition::ZR2024).Localized(), "");
    EXPECT_THAT(Errors(), testing::ElementsAre(testing::HasSubstr("Problem with getting the term : Nowhere/Title")));
    ClearLog();
}

TEST_F(TermTest, AKeyWithAnInlineSpriteIsShownAsItIsIn2025Only) {
    const std::string key = "<sprite name=\"Square_White\"> Jump";
    EXPECT_EQ(Term(key, Edition::ZR2025).Localized(), key);
    EXPECT_FALSE(Logged("Problem with getting the term"));

    EXPECT_EQ(Term(key, Edition::ZR2024).Localized(), "");
    ClearLog();
}

}  // namespace
}  // namespace Quorvel
