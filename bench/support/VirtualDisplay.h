#pragma once

#include <sys/types.h>

#include <string>

namespace BenchSupport {

/// An X server of the bench's own (Xvfb) on a display number that it picks itself, so that the bench's windows are
/// drawn as a desktop would draw them without touching anyone else's display. Stopped with this object.
class VirtualDisplay {
public:
    /// Throws when Xvfb does not start, or ends each time a moment after it first answered.
    VirtualDisplay();
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    /// For DISPLAY, as ":12".
    const std::string& Name() const { return m_Name; }

private:
    /// Starts a server and sees it stay; answers why not, or nothing.
    std::string Start();

    pid_t m_Process = 0;
    std::string m_Name;
};

}  // namespace BenchSupport
