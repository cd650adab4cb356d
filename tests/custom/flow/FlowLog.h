#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace Testing {

/// What a customisation flow must not log at any level: a missing object, component or animator parameter, or a
/// term without its translation. Errors are the fixture's own check.
inline void ExpectNoMissingObjectOrTerm(const std::vector<std::string>& lines) {
    constexpr std::string_view c_Signs[] = {
        "not found",           "Missing", "is invalid", "does not exist", "Problem with getting the term",
        "No CanvasGroup found"};
    for (const std::string& line : lines) {
        for (const std::string_view sign : c_Signs) {
            EXPECT_EQ(line.find(sign), std::string::npos) << line;
        }
    }
}

}  // namespace Testing
