#pragma once

#include <string>
#include <string_view>

class JsonHelper {
public:
    /// Adds line breaks and four blanks for each level. Nothing is removed, and nothing is checked.
    static std::string FormatJson(std::string_view json);
};
