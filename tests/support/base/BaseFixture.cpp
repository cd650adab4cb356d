/*
 * Gives a test its own folder and its own copy of the log. A subscription appends log lines to one
 * list under a mutex, and the queries copy from that list under the same mutex. Construction and
 * Restart both reset the process state first and then run Begin, which attaches the log and points
 * the persistent folder into the temporary one.
 */
#include "tests/support/base/BaseFixture.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iostream>

#include "engine/core/object/ProcessState.h"
#include "engine/core/storage/Settings.h"

namespace Testing {

BaseFixture::BaseFixture() {
    std::string pattern = std::filesystem::temp_directory_path() / "companion-test-XXXXXX";
    // On success mkdtemp has replaced the X's in place, so the pattern then holds the real
    // folder's path.
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("Cannot make " + pattern);
    }
    m_TempFolder = pattern;
    Engine::ResetProcessState();
    Begin();
}

BaseFixture::~BaseFixture() {
    Engine::ResetProcessState();
    if (HasFailure()) {
        for (const Line& line : m_Lines) {
            std::cerr << "log: " << line.text << '\n';
        }
    }
    // With an error code a failed removal does not throw, which in a destructor would end the
    // whole test program.
    std::error_code ignored;
    std::filesystem::remove_all(m_TempFolder, ignored);
}

void BaseFixture::Begin() {
    Engine::Log::SetEcho(std::getenv("TEST_LOG") != nullptr);
    Engine::Log::OnLine().Subscribe(nullptr, [this](Engine::LogLevel level, const std::string& text) {
        const std::lock_guard lock(m_Mutex);
        m_Lines.push_back({level, text});
    });
    Engine::Settings::Set("folders.persistent", (m_TempFolder / "persistent").string());
}

std::filesystem::path BaseFixture::WriteFile(const std::string& relativePath, const std::string& text) const {
    const std::filesystem::path path = m_TempFolder / relativePath;
    std::filesystem::create_directories(path.parent_path());
    // The stream is a temporary, so the text is flushed and the file closed before the path is
    // returned.
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

void BaseFixture::Restart() {
    Engine::ResetProcessState();
    Begin();
}

std::vector<std::string> BaseFixture::LogLines() const {
    const std::lock_guard lock(m_Mutex);
    std::vector<std::string> texts;
    for (const Line& line : m_Lines) {
        texts.push_back(line.text);
    }
    return texts;
}

std::vector<std::string> BaseFixture::Errors() const {
    return LinesOf(Engine::LogLevel::Error);
}

std::vector<std::string> BaseFixture::Warnings() const {
    return LinesOf(Engine::LogLevel::Warning);
}

std::vector<std::string> BaseFixture::LinesOf(Engine::LogLevel level) const {
    const std::lock_guard lock(m_Mutex);
    std::vector<std::string> texts;
    for (const Line& line : m_Lines) {
        if (line.level == level) {
            texts.push_back(line.text);
        }
    }
    return texts;
}

int BaseFixture::CountLogged(const std::string& fragment) const {
    // Counts lines, not occurrences: a line that holds the fragment twice counts once, and an
    // empty fragment matches every line.
    return static_cast<int>(std::ranges::count_if(
        LogLines(), [&fragment](const std::string& text) { return text.find(fragment) != std::string::npos; }));
}

void BaseFixture::ClearLog() {
    const std::lock_guard lock(m_Mutex);
    m_Lines.clear();
}

}  // namespace Testing
