/*
 * Opens and closes two Windows keyboards by acting on their programs. The touch keyboard is
 * started by path and closed by a message to its window; the other is started as a process whose
 * handle is kept, so that it can be ended later. That handle is shared by the whole process, so
 * one instance sees and can end what another started. Launches all pass through `ExternalCall`.
 */
#include "game/keyboard/VirtualKeyboardPC.h"

#include <array>
#include <sstream>
#include <utility>
#include <vector>

#include "engine/core/object/ProcessState.h"
#include "engine/platform/Process.h"
#include "game/keyboard/DesktopWindows.h"

namespace Quorvel {
namespace {

constexpr const char* c_TouchKeyboard = R"(C:\Program Files\Common Files\Microsoft Shared\ink\tabtip.exe)";
constexpr const char* c_TouchKeyboardWindow = "IPTip_Main_Window";
constexpr const char* c_OnScreenKeyboard = "OSK";
constexpr const char* c_RegistryTool = "REG";
constexpr unsigned c_SystemCommand = 0x112;
constexpr int c_Close = 0xF060;

struct KeyboardState {
    std::shared_ptr<Engine::Process> onScreenKeyboard;
};

// Splits at runs of whitespace and knows no quoting, so an argument cannot itself contain a space;
// an empty text gives no words.
std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> words;
    std::istringstream stream(text);
    for (std::string word; stream >> word;) {
        words.push_back(word);
    }
    return words;
}

}  // namespace

std::shared_ptr<Engine::Process> VirtualKeyboardPC::OnScreenKeyboardProcess() {
    return Engine::ProcessState<KeyboardState>().onScreenKeyboard;
}

std::shared_ptr<Engine::Process> VirtualKeyboardPC::ExternalCall(const std::string& filename,
                                                                 const std::string& arguments, bool hideWindow) {
    Engine::ProcessStartInfo info;
    info.FileName = filename;
    info.Arguments = Words(arguments);
    info.Hidden = hideWindow;
    return Engine::Process::Start(info);
}

void VirtualKeyboardPC::ShowTouchKeyboard() {
    ExternalCall(c_TouchKeyboard, "", false);
}

void VirtualKeyboardPC::HideTouchKeyboard() {
    // The show call keeps no handle to the program, so the window is looked up by its class name
    // instead.
    const DesktopWindows::WindowHandle window = DesktopWindows::FindWindow(c_TouchKeyboardWindow, std::nullopt);
    DesktopWindows::PostMessage(window, c_SystemCommand, c_Close, 0);
}

void VirtualKeyboardPC::ShowOnScreenKeyboard() {
    // Taken by reference so that the assignment below replaces the shared handle, which the next
    // show or hide looks at.
    std::shared_ptr<Engine::Process>& current = Engine::ProcessState<KeyboardState>().onScreenKeyboard;
    if (current && !current->HasExited()) {
        return;
    }
    current = ExternalCall(c_OnScreenKeyboard, "", false);
}

void VirtualKeyboardPC::HideOnScreenKeyboard() {
    const std::shared_ptr<Engine::Process>& current = Engine::ProcessState<KeyboardState>().onScreenKeyboard;
    // The handle stays set after the program ends, so a null check alone would not do: the exit
    // check keeps a second call from killing it again.
    if (current && !current->HasExited()) {
        current->Kill();
    }
}

void VirtualKeyboardPC::RepositionOnScreenKeyboard(const Engine::Rect& rect) {
    const std::array<std::pair<const char*, float>, 4> values = {{
        {"WindowLeft", rect.x},
        {"WindowTop", rect.y},
        {"WindowWidth", rect.width},
        {"WindowHeight", rect.height},
    }};
    for (const auto& [name, value] : values) {
        // The cast drops the fraction, so a width of 640.8 is stored as 640. The key path holds no
        // spaces and thus survives the word split. `/f` overwrites an existing value without a
        // prompt, which nobody could answer in a hidden window.
        const std::string arguments = std::string(R"(ADD HKCU\Software\Microsoft\Osk /v )") + name +
                                      " /t REG_DWORD /d " + std::to_string(static_cast<int>(value)) + " /f";
        ExternalCall(c_RegistryTool, arguments, true);
    }
}

}  // namespace Quorvel
