/*
 * Feeds made-up command lines and a settings file to Settings::ApplyCommandLine, then reads the
 * outcome through three Setting objects. The values are shared by the whole program, not held in
 * those objects, so each test must leave none behind.
 */
#include "engine/core/storage/Settings.h"

#include <gmock/gmock.h>

#include "tests/support/base/BaseFixture.h"

namespace Engine {
namespace {

using testing::HasSubstr;

class SettingsTest : public Testing::BaseFixture {
protected:
    // Unsets what a test applied, so that the next one starts from the defaults again.
    ~SettingsTest() override {
        for (const char* name : {"sample.host", "sample.port", "sample.loud"}) {
            Settings::Unset(name);
        }
    }

    static Settings::CommandLine Start(std::vector<const char*> arguments) {
        // The first argument is by custom the program's name, so the real ones start after it.
        arguments.insert(arguments.begin(), "program");
        return Settings::ApplyCommandLine(static_cast<int>(arguments.size()), arguments.data(), "A sample");
    }

    const Setting<std::string> m_Host{"sample.host", "localhost", "Host of the sample"};
    const Setting<int> m_Port{"sample.port", 80, "Its port"};
    const Setting<bool> m_Loud{"sample.loud", false, "Says more"};
};

TEST_F(SettingsTest, TheCommandLineWinsOverTheFile) {
    const auto file = WriteFile("sample.conf", "# a comment\r\nsample.host = a=b\r\n\r\nsample.port = 1\r\n");
    // The port is 2 although the file says 1 and is named later on the line. A bare
    // "--sample.loud" means true and does not swallow "second".
    const auto result = Start({"--sample.port", "2", "--settings", file.c_str(), "first", "--sample.loud", "second"});

    EXPECT_FALSE(result.exitCode);
    EXPECT_THAT(result.arguments, testing::ElementsAre("first", "second"));
    EXPECT_EQ(m_Host.Get(), "a=b");
    EXPECT_EQ(m_Port.Get(), 2);
    EXPECT_TRUE(m_Loud.Get());

    Start({"--sample.loud=false", "--sample.host", ""});
    EXPECT_FALSE(m_Loud.Get());
    EXPECT_EQ(m_Host.Get(), "");
}

TEST_F(SettingsTest, AMistakeEndsTheProgramWithItsPlace) {
    const auto file = WriteFile("sample.conf", "sample.port = 1\nsample.prot = 2\n");
    testing::internal::CaptureStderr();
    EXPECT_EQ(Start({"--settings", file.c_str()}).exitCode, 2);
    EXPECT_EQ(Start({"--sample.port=many"}).exitCode, 2);
    EXPECT_EQ(Start({"--sample.prot=2"}).exitCode, 2);
    // The place is the file and its second line, where the misspelt name stands.
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                HasSubstr("sample.conf:2: there is no setting \"sample.prot\""));
}

TEST_F(SettingsTest, HelpListsDefaults) {
    testing::internal::CaptureStdout();
    EXPECT_EQ(Start({"--help"}).exitCode, 0);
    EXPECT_THAT(testing::internal::GetCapturedStdout(), testing::ContainsRegex("--sample.port VALUE +Its port .80."));
}

TEST_F(SettingsTest, AnOverrideEndsWithItsScope) {
    {
        const SettingOverride port("sample.port", "9");
        EXPECT_EQ(m_Port.Get(), 9);
    }
    EXPECT_EQ(m_Port.Get(), 80);
}

}  // namespace
}  // namespace Engine
