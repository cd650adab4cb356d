#pragma once

#include <filesystem>
#include <functional>
#include <string>

/// What the program asks of the desktop around its window. Without a window nothing is opened and the clipboard is the
/// program's own, so that a test never starts a browser. Main thread only.
namespace Engine::Desktop {

/// Takes a URL or an absolute path, and answers whether it was handed on.
using Opener = std::function<bool(const std::string& target)>;
/// Tells the user, in the device's language, what could not be handed on. It is called on the main thread within the
/// frame and must return at once: the program shows the notice in its own window while the frames go on.
using Notifier = std::function<void(const std::string& title, const std::string& text)>;

/// Shows a link in the user's browser or mail program. Text without a scheme is refused with a warning. What cannot be
/// handed on is also told to the user through the notifier (only logged without one), since the screen that asked
/// stays as it was.
bool OpenUrl(const std::string& url);
/// Shows a file or a folder in the program that the user has for it.
bool OpenFile(const std::filesystem::path& file);
/// Stands in for the desktop until the process state is reset.
void SetOpener(Opener opener);
/// Tells the user what cannot be handed on, until the process state is reset; an empty one only logs it.
void SetNotifier(Notifier notifier);

std::string ClipboardText();
void SetClipboardText(const std::string& text);

}  // namespace Engine::Desktop
