/*
 * Exercises the text table: loading a language, falling back to English, missing and malformed
 * entries, typographic cleaning and the layout of Arabic. The fixture loads the common assets and
 * subscribes to the load event before a test body runs, so m_Loads holds the languages in load
 * order, including the load that a first lookup sets off by itself. Tests that need special
 * entries write their own XML table and add its folder as a content root before the table is read.
 */
#include "engine/content/ContentFiles.h"
#include "engine/content/terms/Terms.h"
#include "engine/core/device/Device.h"
#include "engine/ui/debug/GuiStyle.h"
#include "framework/localization/Localization.h"
#include "framework/localization/TextCleaning.h"
#include "tests/framework/data/DataTest.h"

namespace ZADidaz {
namespace {

using Engine::SystemLanguage;

class LocalizationTest : public Testing::BaseFixture {
protected:
    LocalizationTest() {
        LoadAssetsFromCommon();
        // The handler asks for the language instead of receiving it, so the expectations on
        // m_Loads also require the new language to be current before the event is raised.
        Localization::OnLoadLanguage().Subscribe(nullptr, [this] { m_Loads.push_back(Localization::GetLanguage()); });
    }

    // The file name has to match the language name, since that is what LoadLanguage is given.
    void AddTable(const std::string& language, const std::string& text) const {
        WriteFile("content/Common/Localization/" + language + ".xml", text);
        Engine::ContentFiles::AddRoot(TempFolder() / "content");
    }

    std::vector<std::string> m_Loads;
};

TEST_F(LocalizationTest, StartsInTheDevicesLanguageAndFallsBackToEnglish) {
    // This has to come before the first lookup, because that lookup loads the device's language.
    Engine::Device::Profile().Language = SystemLanguage::German;
    EXPECT_EQ(Localization::GetLocalizedText("Back"), "Zurück");
    EXPECT_TRUE(Localization::LoadLanguage(SystemLanguage::French));
    EXPECT_EQ(Localization::GetLocalizedText("Confirm"), "Voulez-vous continuer\u00A0?");

    // Japanese falls back to the English texts, yet the load succeeds and Japanese stays the
    // current language.
    EXPECT_TRUE(Localization::LoadLanguage("Japanese"));
    EXPECT_EQ(Localization::GetLocalizedText("Back"), "Back");
    EXPECT_EQ(Localization::GetLanguageAsSystemLanguage(), SystemLanguage::Japanese);

    // With no asset loader neither Dutch nor the English fallback is found. The failed load raises
    // no event, so the list still ends with Japanese.
    Misc::SetAssetLoader({});
    EXPECT_FALSE(Localization::LoadLanguage("Dutch"));
    EXPECT_TRUE(Logged("Unable to find: Dutch neither English"));
    EXPECT_THAT(m_Loads, testing::ElementsAre("German", "French", "Japanese"));
}

TEST_F(LocalizationTest, TheTermsOfTheScreensFollowALoadedLanguage) {
    // A choice of the terms made before the first use of the table is not undone by loading the device's language.
    ASSERT_TRUE(Engine::Terms::SetCurrentLanguage("GERMAN"));
    EXPECT_EQ(Localization::GetLanguage(), "English");
    EXPECT_EQ(Engine::Terms::CurrentLanguage().Name, "GERMAN");

    std::vector<std::string> termsOnLoad;
    // Reading the terms inside the handler pins the order: they have to switch before subscribers
    // are called. For Japanese the terms end up in English.
    Localization::OnLoadLanguage().Subscribe(nullptr,
                                             [&] { termsOnLoad.emplace_back(Engine::Terms::CurrentLanguage().Name); });
    EXPECT_TRUE(Localization::LoadLanguage(SystemLanguage::French));
    EXPECT_TRUE(Localization::LoadLanguage(SystemLanguage::Japanese));
    EXPECT_THAT(termsOnLoad, testing::ElementsAre("FRENCH", "ENGLISH"));
}

TEST_F(LocalizationTest, MissingTextsFollowTheMode) {
    // The byte order mark at the start must not stop the parse. The first "Empty" wins over its
    // duplicate, "Lone" lacks a text, and the O element is not a Text, so "x" stays unknown.
    AddTable("English",
             "\xEF\xBB\xBF<T><Text b='Empty' a=''/><Text b='Empty' a='x'/><Text b='Lone'/><O b='x' a='y'/></T>");
    const std::tuple<EMissingTextBehaviour, std::string, std::string> cases[] = {
        {EMissingTextBehaviour::KeepEmpty, "", ""},
        {EMissingTextBehaviour::DisplayKey, "x", "Empty"},
        {EMissingTextBehaviour::DefaultString, "Missing TextId (x)", "Missing Translation (Empty)"},
    };
    for (const auto& [mode, unknown, empty] : cases) {
        Localization::SetMissingCase(mode);
        std::string text;
        // The return value tells whether the id exists, not whether it has a text: "x" gives false
        // and "Empty" gives true, though both receive a substitute under DefaultString.
        EXPECT_TRUE(!Localization::GetLocalizedText("x", text) && text == unknown) << text;
        EXPECT_TRUE(Localization::GetLocalizedText("Empty", text) && text == empty) << text;
    }
    EXPECT_TRUE(Logged("You have entered the same entry twice: Empty") && Logged("not readable due to a Null pointer"));
    EXPECT_FALSE(Logged("Unknown text ID"));
    // The language's name serves as the id here. This overload logs the unknown id, which the
    // calls in the loop did not, and returns an empty text although the mode is still
    // DefaultString.
    EXPECT_EQ(Localization::GetLocalizedText(SystemLanguage::Thai), "");
    EXPECT_TRUE(Logged("Unknown text ID : Thai"));
}

TEST_F(LocalizationTest, AMalformedTableKeepsItsFirstEntriesAndTheOldLanguage) {
    // The text breaks off inside an attribute on its third line, after one complete entry.
    AddTable("Dutch", "<T>\n<Text id='Ok' text='Goed'/>\n<Text id='Back' text='Ter");
    try {
        Localization::LoadLanguage("Dutch");
        ADD_FAILURE() << "The fault did not reach the caller";
    } catch (const XmlError& error) {
        EXPECT_EQ(error.Line(), 3);
    }
    // Entries are stored as they are read, so "Ok" survives the fault. "Back" is gone because the
    // English entries were dropped, and no load event was raised for Dutch.
    EXPECT_EQ(Localization::GetLocalizedText("Ok"), "Goed");
    EXPECT_FALSE(Localization::Contains("Back", false));
    EXPECT_THAT(m_Loads, testing::ElementsAre("English"));
}

TEST_F(LocalizationTest, CleansTexts) {
    // Non-breaking spaces replace plain ones inside the guillemets, before the euro sign and
    // exclamation mark, and after the dash. The double space stays because the flag is false.
    EXPECT_EQ(CleanLocalizedText("« Oui »  5 € – là !", false), "«\u00A0Oui\u00A0»  5\u00A0€ -\u00A0là\u00A0!");
    // A written \n loses the spaces around it and the section sign becomes a line break, while a
    // real line break keeps its spaces. Breaks and tabs at either end are trimmed.
    EXPECT_EQ(CleanLocalizedText(" \\ta  \\n b§c\\td \n e\\n", false), "a\nb\nc\td \n e");
    EXPECT_EQ(CleanLocalizedText("“It’s   so…”", true), "\"It's so...\"");
}

TEST_F(LocalizationTest, ArabicIsStoredShapedAndInVisualOrder) {
    Localization::LoadLanguage("Arabic");
    // The letters are stored last to first: the initial form FE97, which begins the word, comes at
    // the end.
    EXPECT_EQ(Localization::GetLocalizedText("Play"), "\uFEDE\uFEF4\uFED0\uFEB8\uFE97");

    using Lines = std::array<std::string, 3>;
    // The first string holds the shaped letters and the other two hold marks, with one placeholder
    // per letter that has none. In the third case fatha and shadda share a letter and so go to
    // separate strings. In the last, each line is reversed by itself, and the emoji takes one
    // placeholder, giving five with the line break.
    const std::pair<std::string, Lines> cases[] = {
        {"plain", {"plain", "", ""}},
        {"\u0633\u0644\u0627\u0645", {"\u0645\uFEFC\uFEB3", "⌂⌂⌂", "⌂⌂⌂"}},
        {"\u0628\u064E\u0651\u062F\u0628", {"\u0628\uFEAA\uFE91", "⌂⌂\u064E", "⌂⌂\u0651"}},
        {"\u0644\u064E\u0623", {"\uFEF7", "\u064E", "⌂"}},
        {"\u0621\u0628\n😀1", {"\u0628\uFE80\n1😀", "⌂⌂⌂⌂⌂", "⌂⌂⌂⌂⌂"}},
    };
    for (const auto& [text, lines] : cases) {
        EXPECT_EQ(Localization::TransformArabicString(text, false), lines);
    }
}

TEST_F(LocalizationTest, WrapsArabicFromItsEndAndRestoresLatinRuns) {
    const Engine::GuiStyle style;
    // "aa bb " takes six of the seven characters, so "cc " has to start a new line, as does the
    // text after the line break.
    EXPECT_THAT(Localization::FormatArabicString("aa bb cc\ndd", style, 1.0f, 7),
                testing::ElementsAre("aa bb ", "cc ", "dd "));
    // The width limit is a fraction of the screen width. Even 0.02 more than the measured words is
    // too little to keep them together, and a character limit of 0 leaves the choice to the width.
    const float twoWords = style.CalcSize("aa bb ").x / static_cast<float>(Engine::Device::Profile().ScreenSize.x);
    EXPECT_THAT(Localization::FormatArabicString("aa bb", style, twoWords + 0.02f, 0),
                testing::ElementsAre("aa ", "bb "));

    Localization::LoadLanguage("Arabic");
    // With Arabic loaded, the end of the stored text becomes the first line. Latin words are
    // turned back one by one and brackets are mirrored in place: ")21" becomes "(12".
    EXPECT_EQ(Localization::FormatArabicStringAsOneString(")21 ba( \u0628", style, 1.0f, 9), "\u0628 \n(12 ab) ");
}

TEST_F(LocalizationTest, CollectsTheCharactersOfEveryTable) {
    Localization::PushToCharset(std::vector<std::string>{"Ω"});
    Localization::UpdateCharset();
    const std::set<char16_t>& characters = Localization::Chartable();
    // The update rebuilds the set from the tables, so the Omega pushed beforehand is gone.
    EXPECT_TRUE(characters.contains(u'ę') && characters.contains(0xFE97) && !characters.contains(u'Ω'));
    EXPECT_THAT(Localization::ToCharsetLines({1, 2, 3, 7}), testing::ElementsAre("chars=1-3", "chars=7"));
}

}  // namespace
}  // namespace ZADidaz
