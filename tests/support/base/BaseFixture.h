#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/log/Log.h"

namespace Testing {

/// A test in a fresh process state, with a temporary data folder and a captured log. The log is printed when the test
/// fails, or always when the environment has TEST_LOG set.
class BaseFixture : public testing::Test {
public:
    BaseFixture();
    ~BaseFixture() override;

    /// Removed after the test. The program's persistent folder lies inside it.
    const std::filesystem::path& TempFolder() const { return m_TempFolder; }

    /// Writes a file below the temporary folder and gives its whole path.
    std::filesystem::path WriteFile(const std::string& relativePath, const std::string& text) const;

    /// Drops all process state and keeps the files, as when the program is started again.
    virtual void Restart();

    std::vector<std::string> LogLines() const;
    std::vector<std::string> Errors() const;
    std::vector<std::string> Warnings() const;
    int CountLogged(const std::string& fragment) const;
    bool Logged(const std::string& fragment) const { return CountLogged(fragment) > 0; }
    void ClearLog();

private:
    struct Line {
        Engine::LogLevel level;
        std::string text;
    };

    void Begin();
    std::vector<std::string> LinesOf(Engine::LogLevel level) const;

    std::filesystem::path m_TempFolder;
    mutable std::mutex m_Mutex;
    std::vector<Line> m_Lines;
};

}  // namespace Testing
