#pragma once

#include <chrono>
#include <exception>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

#include "sdk/core/client/KavrinSdk.h"
#include "sdk/core/logs/IKavrinSdkLogger.h"
#include "tests/support/base/BaseFixture.h"
#include "tests/support/standins/StandIns.h"

namespace Testing {

/// Keeps every line that the client logs, placeholders filled, with its type and category.
class RecordingLogger : public Kavrin::IKavrinSdkLogger {
public:
    struct Line {
        Kavrin::KavrinLogType Type;
        std::string Category;
        std::string Text;
        std::vector<Kavrin::LogArgument> Arguments;
    };

    void Log(Kavrin::KavrinLogType type, const std::string& category, const std::string& description,
             const std::vector<Kavrin::LogArgument>& arguments) override;

    std::vector<Line> Lines() const;
    /// The lines whose category ends with `suffix`.
    std::vector<Line> In(const std::string& suffix) const;
    std::string All() const;

private:
    mutable std::mutex m_Mutex;
    std::vector<Line> m_Lines;
};

/// A test of the client: a fresh process state and a way to wait for tasks with a deadline.
class SdkFixture : public BaseFixture {
public:
    ~SdkFixture() override;

    /// As long as Testing::Eventually waits: only a task that hangs takes that long, however loaded the machine.
    static constexpr std::chrono::seconds c_Patience{60};

    /// Runs the scheduler until the task is done; fails the test when it hangs.
    template <class T>
    decltype(auto) Await(const Kavrin::Task<T>& task) {
        const auto deadline = std::chrono::steady_clock::now() + c_Patience;
        while (!task.IsDone()) {
            if (std::chrono::steady_clock::now() > deadline) {
                throw std::runtime_error("A task did not end in time");
            }
            if (Kavrin::Scheduler::RunPending() == 0) {
                Kavrin::Scheduler::WaitForWork(1);
            }
        }
        return task.Result();
    }

    /// The error that the task ended with; fails, and returns a stand-in error, when it succeeded or hangs.
    template <class T>
    std::exception_ptr AwaitError(const Kavrin::Task<T>& task) {
        const auto deadline = std::chrono::steady_clock::now() + c_Patience;
        while (!task.IsDone() && std::chrono::steady_clock::now() < deadline) {
            if (Kavrin::Scheduler::RunPending() == 0) {
                Kavrin::Scheduler::WaitForWork(1);
            }
        }
        if (!task.IsFaulted()) {
            ADD_FAILURE() << (task.IsDone() ? "The task succeeded" : "The task did not end in time");
            return std::make_exception_ptr(std::runtime_error("No error"));
        }
        return task.Error();
    }

    /// The code of a KavrinSdkException; -1 for another error.
    static int CodeOf(std::exception_ptr error);
    static std::string MessageOf(std::exception_ptr error);

    /// The stand-ins, started on first use, and the client settings that they publish.
    StandIns& Servers();
    std::shared_ptr<Kavrin::KavrinSdkSettings> PublishedSettings();
    /// A client of the published settings with a recording logger.
    std::unique_ptr<Kavrin::KavrinSdk> MakeClient();

    std::shared_ptr<RecordingLogger> Log = std::make_shared<RecordingLogger>();

private:
    std::unique_ptr<StandIns> m_Servers;
};

}  // namespace Testing
