/*
 * Checks the look-up of translated terms, on the packaged files and on ones written to a temporary
 * content root. The terms are read at the first look-up, so a test writes its files and adds the
 * root before it asks for a term. Where several readings are needed in one test, the process state
 * is reset between them.
 */
#include "engine/content/terms/Terms.h"

#include <gmock/gmock.h>

#include <set>

#include "engine/content/ContentFiles.h"
#include "engine/core/object/ProcessState.h"
#include "tests/support/base/BaseFixture.h"

namespace Engine {
namespace {

using TermsTest = Testing::BaseFixture;

// Collects the character after each opening brace, so "{1} of {0}, {1}" gives 0 and 1. As a set it
// ignores order and repetition, which translations may change. Only one character is taken, so {1}
// and {10} count as the same. A brace at the very end yields the null character that std::string
// keeps there.
std::set<char> PlacesIn(const std::string& text) {
    std::set<char> places;
    for (std::size_t brace = text.find('{'); brace != std::string::npos; brace = text.find('{', brace + 1)) {
        places.insert(text[brace + 1]);
    }
    return places;
}

TEST_F(TermsTest, EveryPackagedTermIsCompleteAndKeepsItsPlaces) {
    for (const std::string& term : Terms::All()) {
        for (const TermLanguage& language : Terms::Languages()) {
            EXPECT_EQ(PlacesIn(*Terms::TryTranslate(term, language)), PlacesIn(Terms::Translate(term)))
                << term << " in " << language.Name;
        }
    }
    EXPECT_THAT(Errors(), testing::IsEmpty());
}

TEST_F(TermsTest, TranslationsFollowTheLanguage) {
    std::vector<std::string> shown;
    Terms::OnLanguageChanged().Subscribe(nullptr, [&] { shown.push_back(Terms::Translate("Gallery/Greeting")); });

    EXPECT_TRUE(Terms::SetCurrentLanguage("Polish"));
    // "pl" and "Polish" are the same language, so this succeeds without a notice; with the refused
    // Arabic, that leaves one entry in shown.
    EXPECT_TRUE(Terms::SetCurrentLanguage("pl"));
    EXPECT_FALSE(Terms::SetCurrentLanguage("Arabic"));
    EXPECT_THAT(shown, testing::ElementsAre("Śpiewamy, {0}?"));
    EXPECT_EQ(Terms::CurrentLanguage().Name, "POLISH");
    EXPECT_FALSE(Terms::TryTranslate("Sample/Unknown"));
}

// Read at the first look-up, which logs what is wrong in them.
TEST_F(TermsTest, AFaultyTermIsReportedAndTheOthersStillWork) {
    // The unquoted comma in the second line ends the English text, which turns "please" into a
    // key. The third repeats a packaged term, whose own text must win. The fourth has one plain
    // text instead of a list of languages.
    WriteFile("content/terms/sample.yaml",
              "Sample/Short: {en: Yes}\n"
              "Sample/Comma: {en: Yes, please, fr: a, de: b, it: c, es: d, pl: e}\n"
              "Gallery/Greeting: Again\n"
              "Sample/Ok: OK\n");
    // A file of its own, because a fault in the syntax may cost the whole file, while those above
    // cost one term each.
    WriteFile("content/terms/broken.yaml", "Sample/Broken: {en: [\n");
    ContentFiles::AddRoot(TempFolder() / "content");

    EXPECT_EQ(Terms::TryTranslate("Sample/Ok"), "OK");
    EXPECT_EQ(Terms::TryTranslate("Gallery/Greeting", *Terms::FindLanguage("pl")), "Śpiewamy, {0}?");
    EXPECT_TRUE(Logged("sample.yaml:1: the term \"Sample/Short\" has no \"fr\" text"));
    EXPECT_TRUE(Logged("sample.yaml:2: the term \"Sample/Comma\" has a key that is no language"));
    EXPECT_TRUE(Logged("sample.yaml:3: the term \"Gallery/Greeting\" is there twice"));
    EXPECT_TRUE(Logged("terms/broken.yaml:2:"));
}

// The build's reading is told apart from the files' by a text that only it holds.
TEST_F(TermsTest, TheBuildsReadingIsTakenOnlyWhileItIsWholeAndTheFilesAreThoseItCameFrom) {
    struct Case {
        const char* name;
        bool cutShort;
        const char* fileAfterwards;
        const char* expected;
    };
    const Case cases[] = {
        {"whole, of these files", false, nullptr, "Ko"},
        {"cut short", true, nullptr, "OK"},
        {"a file changed since", false, "Sample/Ok: Fine\n", "Fine"},
    };
    for (const Case& test : cases) {
        // Without it the terms read for the previous case would answer this one.
        Engine::ResetProcessState();
        WriteFile("content/terms/sample.yaml",
                  "Sample/Ok: OK\nSample/Hi: {en: Hi, fr: Salut, de: Hallo, it: Ciao, "
                  "es: Hola, pl: Cześć}\n");
        ContentFiles::AddRoot(TempFolder() / "content");
        std::string compiled = Terms::Compile().value();
        // Both texts have the same length, so nothing else in the compiled data shifts. The search
        // ends because "2:Ko" no longer matches.
        for (std::size_t place = compiled.find("2:OK"); place != std::string::npos; place = compiled.find("2:OK")) {
            compiled.replace(place, 4, "2:Ko");
        }
        if (test.cutShort) {
            compiled.resize(compiled.size() - 3);
        }
        WriteFile("content/terms.compiled", compiled);
        // Written after compiling, so the compiled data no longer belongs to the files and must be
        // passed over.
        if (test.fileAfterwards) {
            WriteFile("content/terms/sample.yaml", test.fileAfterwards);
        }
        EXPECT_EQ(Terms::Translate("Sample/Ok"), test.expected) << test.name;
    }
    // The last case left a sample.yaml without Sample/Hi, so finding it here would mean that the
    // outdated compiled data was used.
    EXPECT_EQ(Terms::TryTranslate("Sample/Hi", *Terms::FindLanguage("pl")), std::nullopt);
    WriteFile("content/terms/broken.yaml", "Sample/Broken: {en: [\n");
    EXPECT_EQ(Terms::Compile(), std::nullopt) << "a file with a fault";
}

}  // namespace
}  // namespace Engine
