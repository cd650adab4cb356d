/*
 * Collects one text line per reading in memory and writes them out in one go. Record is called
 * from all three phases but acts just in the one where the VirtualSixAxis takes its readings, and
 * only between StartLog and EndLog. EndLog stops the recording, appends the block and empties the
 * list.
 */
#include "app/template/motion/VirtualSixAxisLogger.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "app/template/motion/VirtualSixAxis.h"
#include "engine/core/log/Log.h"
#include "engine/core/storage/DataFolders.h"
#include "engine/core/text/Culture.h"
#include "engine/core/text/Strings.h"
#include "engine/core/time/DateTime.h"
#include "engine/core/time/Time.h"

namespace QBGame::Inputs {
namespace {

const Engine::Registered<VirtualSixAxisLogger> c_VirtualSixAxisLoggerType;

// 1 January 1601, where file times begin, in ticks since the year 1.
constexpr std::int64_t c_FileTimeEpochTicks = 504'911'232'000'000'000;

}  // namespace

void VirtualSixAxisLogger::Describe(Engine::TypeBuilder<VirtualSixAxisLogger>& type) {
    type.Field("m_LogLabel", &VirtualSixAxisLogger::m_LogLabel);
    type.Field("m_OutputPath", &VirtualSixAxisLogger::m_OutputPath);
    type.Field("m_Filename", &VirtualSixAxisLogger::m_Filename);
    type.Method("StartLog", &VirtualSixAxisLogger::StartLog);
    type.Method("EndLog", &VirtualSixAxisLogger::EndLog);
}

// The file name gets the current time as a file time, in ticks of 100 ns since 1601, so that
// objects started at different times write to different files. As this happens once, later
// recordings of the object go to the same file.
void VirtualSixAxisLogger::Start() {
    ZADidaz::QBBehaviour::Start();
    m_VirtualSixAxis = GetComponent<VirtualSixAxis>();
    if (m_OutputPath.empty()) {
        m_OutputPath = (Engine::DataFolders::Persistent() / "Data").generic_string() + "/";
    }
    m_Filename += std::to_string(Engine::DateTime::Now().Ticks() - c_FileTimeEpochTicks) + ".txt";
}

void VirtualSixAxisLogger::Update() {
    ZADidaz::QBBehaviour::Update();
    Record(Const::EUpdate::Update);
}

void VirtualSixAxisLogger::LateUpdate() {
    ZADidaz::QBBehaviour::LateUpdate();
    Record(Const::EUpdate::LateUpdate);
}

void VirtualSixAxisLogger::FixedUpdate() {
    ZADidaz::QBBehaviour::FixedUpdate();
    Record(Const::EUpdate::FixedUpdate);
}

void VirtualSixAxisLogger::Record(Const::EUpdate phase) {
    if (!m_VirtualSixAxis || !m_DataLoggingInProgress || m_VirtualSixAxis->UpdateTime != phase) {
        return;
    }
    // The invariant culture keeps a point as the decimal mark; a decimal comma would split a value
    // into two columns.
    const Engine::Culture& invariant = Engine::Culture::Invariant();
    std::string line = m_LogLabel + ", " + invariant.Format(Engine::Time::Now());
    const Engine::Vector3 acceleration = m_VirtualSixAxis->Acceleration;
    const Engine::Vector3 angular = m_VirtualSixAxis->AngularVelocity;
    for (const float value : {acceleration.x, acceleration.y, acceleration.z, angular.x, angular.y, angular.z}) {
        line += ", " + invariant.Format(value);
    }
    m_LoggedData.push_back(std::move(line));
}

// Lines left over from an EndLog that failed are not cleared here, so a new recording continues
// after them.
void VirtualSixAxisLogger::StartLog() {
    Engine::Log::Info("Recording Started");
    m_DataLoggingInProgress = true;
}

// The slash is added whether or not the folder has one, and the doubled one is then folded: both
// "a/b" and "a/b/" give "a/b/".
std::string VirtualSixAxisLogger::FilePath() const {
    const std::string folder = Engine::Strings::Replace(m_OutputPath + "/", "//", "/");
    return folder + m_Filename;
}

void VirtualSixAxisLogger::EndLog() {
    Engine::Log::Info("Recording Stopped");
    m_DataLoggingInProgress = false;
    const std::string path = FilePath();
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    Engine::Log::Info("Writing to file: " + path);
    // Binary mode writes "\r\n" as it stands; text mode on Windows would turn it into "\r\r\n".
    std::ofstream file(path, std::ios::app | std::ios::binary);
    file << "============== Begin Recording. Label," << m_LogLabel << ", =================\r\n";
    // RotX to RotZ are the angular velocity in turns per second, not an orientation.
    file << "Label, Timestamp, AccX, AccY, AccZ, RotX, RotY, RotZ\r\n";
    for (const std::string& line : m_LoggedData) {
        file << line << "\r\n";
    }
    file << "============== End Recording. Label," << m_LogLabel << ", =================\r\n";
    // Closing flushes the buffer, so a write error such as a full disk may show up only now. The
    // check comes after it, and before the lines are dropped.
    file.close();
    if (!file) {
        throw std::runtime_error("VirtualSixAxisLogger.EndLog() failed - cannot write " + path);
    }
    m_LoggedData.clear();
}

}  // namespace QBGame::Inputs
