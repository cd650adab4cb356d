#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

struct ProcessStartInfo {
    /// A path, or a name that is looked for along PATH. No shell is involved.
    std::string FileName;
    std::vector<std::string> Arguments;
    /// Throws away what the program prints.
    bool Hidden = false;
};

/// Another program, started by this one. It runs on when this object goes. Main thread only.
class Process {
public:
    using Launcher = std::function<std::shared_ptr<Process>(const ProcessStartInfo&)>;

    virtual ~Process() = default;

    /// Throws std::system_error when the program cannot be started.
    static std::shared_ptr<Process> Start(const ProcessStartInfo& info);
    /// Stands in for the system until the process state is reset; an empty one goes back to it.
    static void SetLauncher(Launcher launcher);

    virtual bool HasExited() = 0;
    virtual void Kill() = 0;
};

}  // namespace Engine
