/*
 * Runs the built example program as a child process against the fixture's servers and judges it by
 * its exit status, its printed lines and the sessions left on the server.
 */
#include <cstdio>

#include "tests/support/sdk/SdkFixture.h"

namespace {

class Example : public Testing::SdkFixture {};

// As docs/sdk.md runs it: the stand-ins' own refresh delay falls within the example's wait.
TEST_F(Example, SignsInRefreshesAndDisposes) {
    // The pipe carries standard output only, so standard error is merged into it.
    const std::string command = fmt::format("{} --settings {} --sdk.login=ann 2>&1", EXAMPLE_PROGRAM,
                                            (Servers().Folder() / "sdk-example.settings").string());
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string output;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) {
        output += buffer;
    }
    // The output is read to its end first; a result of 0 means a normal exit with code 0.
    EXPECT_EQ(pclose(pipe), 0) << output;
    for (const char* expected : {"Environment local found", "Signed in as zelmo-ann", "Token refreshed",
                                 "[Message] SDK/Log/KavrinSdk SDK client disposed"}) {
        EXPECT_NE(output.find(expected), std::string::npos) << expected << "\n" << output;
    }
    EXPECT_EQ(Servers().Command("sdk sessions"), "0");
    EXPECT_EQ(output.find(Servers().Command("sdk sessions") == "0" ? "title_secret" : "x"), std::string::npos);
}

}  // namespace
