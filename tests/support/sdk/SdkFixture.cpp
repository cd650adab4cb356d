#include "tests/support/sdk/SdkFixture.h"

#include <fstream>

#include "sdk/core/helpers/KavrinSdkException.h"
#include "sdk/core/logs/CompositeFormat.h"

namespace Testing {

void RecordingLogger::Log(Kavrin::KavrinLogType type, const std::string& category, const std::string& description,
                          const std::vector<Kavrin::LogArgument>& arguments) {
    const std::scoped_lock lock(m_Mutex);
    m_Lines.push_back({type, category, Kavrin::CompositeFormat(description, arguments), arguments});
}

std::vector<RecordingLogger::Line> RecordingLogger::Lines() const {
    // The copy is made under the lock, so `In` and `All` can walk it while other threads go on
    // logging.
    const std::scoped_lock lock(m_Mutex);
    return m_Lines;
}

std::vector<RecordingLogger::Line> RecordingLogger::In(const std::string& suffix) const {
    std::vector<Line> found;
    for (const auto& line : Lines()) {
        if (line.Category.ends_with(suffix)) {
            found.push_back(line);
        }
    }
    return found;
}

std::string RecordingLogger::All() const {
    std::string text;
    for (const auto& line : Lines()) {
        text += line.Category + " " + line.Text + "\n";
    }
    return text;
}

SdkFixture::~SdkFixture() = default;

int SdkFixture::CodeOf(std::exception_ptr error) {
    // Rethrowing is how the type behind an `exception_ptr` is found. The pointer must not be null.
    try {
        std::rethrow_exception(error);
    } catch (const Kavrin::KavrinSdkException& exception) {
        return exception.ErrorCode();
    } catch (...) {
        return -1;
    }
}

std::string SdkFixture::MessageOf(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        return exception.what();
    } catch (...) {
        return {};
    }
}

StandIns& SdkFixture::Servers() {
    if (!m_Servers) {
        m_Servers = std::make_unique<StandIns>();
    }
    return *m_Servers;
}

std::shared_ptr<Kavrin::KavrinSdkSettings> SdkFixture::PublishedSettings() {
    std::map<std::string, std::string> values;
    std::ifstream file(Servers().Folder() / "sdk-example.settings");
    for (std::string line; std::getline(file, line);) {
        // Splits at the first " = ", so a value may hold another: "a = b = c" gives the key "a"
        // and the value "b = c". Lines without one are skipped.
        const std::size_t equals = line.find(" = ");
        if (equals != std::string::npos) {
            values[line.substr(0, equals)] = line.substr(equals + 3);
        }
    }
    auto settings = std::make_shared<Kavrin::KavrinSdkSettings>();
    // A key that the file lacks reads as an empty string, since `operator[]` adds it.
    settings->EnvironmentAddress = values["sdk.environment_address"];
    settings->TitleId = values["sdk.title_id"];
    settings->SecretKey = values["sdk.title_secret"];
    settings->Version = "1.4.2";
    return settings;
}

std::unique_ptr<Kavrin::KavrinSdk> SdkFixture::MakeClient() {
    return std::make_unique<Kavrin::KavrinSdk>(PublishedSettings(), Log);
}

}  // namespace Testing
