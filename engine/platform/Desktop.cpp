/*
 * Hands links and files to xdg-open, or to a replacement opener when one is set, and reads and
 * writes the clipboard. OpenUrl and OpenFile meet in OpenOnDesktop, which needs a replacement or a
 * window and turns a failed hand-over into a notice. The replacement, the notifier and the
 * clipboard used without a window share one DesktopState, so resetting the process state drops all
 * three.
 */
#include "engine/platform/Desktop.h"

#include <fmt/format.h>

#include <cctype>
#include <system_error>

#include "engine/content/terms/Terms.h"
#include "engine/core/log/Log.h"
#include "engine/core/object/ProcessState.h"
#include "engine/platform/Host.h"
#include "engine/platform/Process.h"
#include "engine/platform/Window.h"

namespace Engine::Desktop {

namespace {

struct DesktopState {
    Opener Replacement;
    Notifier Notice;
    std::string Clipboard;
};

void TellCannotOpen(const std::string& target) {
    const std::string title = Terms::Translate("Desktop/CannotOpen/Title");
    std::string text = Terms::Translate("Desktop/CannotOpen/Text");
    // Only the first "{0}" is filled in, and a translation without one is shown as it stands.
    if (const size_t at = text.find("{0}"); at != std::string::npos) {
        text.replace(at, 3, target);
    }
    // The notice is the program's to draw, in its own window and look; a box of the desktop's would hold the frame
    // loop until it was clicked.
    if (const Notifier& notice = ProcessState<DesktopState>().Notice) {
        notice(title, text);
    } else {
        Log::Warning(fmt::format("Nothing shows the notice \"{}\": {}", title, text));
    }
}

bool HandOn(const std::string& target) {
    if (const Opener& opener = ProcessState<DesktopState>().Replacement) {
        return opener(target);
    }
    try {
        Process::Start({"xdg-open", {target}, true});
        return true;
    } catch (const std::system_error& error) {
        Log::Warning(fmt::format("Cannot open {}: {}", target, error.what()));
        return false;
    }
}

bool OpenOnDesktop(const std::string& target) {
    // The replacement is tested first: CurrentWindow waits for a window that is still opening,
    // which a replacement does not need.
    if (!ProcessState<DesktopState>().Replacement && !Host::CurrentWindow()) {
        Log::Info(fmt::format("Without a window, {} is not opened", target));
        return false;
    }
    if (!HandOn(target)) {
        TellCannotOpen(target);
        return false;
    }
    return true;
}

// Anything else would be taken for an option or a local file.
bool HasScheme(const std::string& url) {
    // Whichever comes first decides: "mailto:x" has its colon at 6 and passes, "docs/a:b" meets
    // the slash first and is refused. Empty text finds neither, so front() is not reached.
    const size_t colon = url.find_first_of(":/");
    return colon != std::string::npos && url[colon] == ':' && std::isalpha(static_cast<unsigned char>(url.front()));
}

}  // namespace

bool OpenUrl(const std::string& url) {
    if (!HasScheme(url)) {
        Log::Warning(fmt::format("'{}' is not a link that can be opened", url));
        return false;
    }
    return OpenOnDesktop(url);
}

bool OpenFile(const std::filesystem::path& file) {
    // The opener may run in another directory, so a relative path is completed here.
    return OpenOnDesktop(std::filesystem::absolute(file).string());
}

void SetOpener(Opener opener) {
    ProcessState<DesktopState>().Replacement = std::move(opener);
}

void SetNotifier(Notifier notifier) {
    ProcessState<DesktopState>().Notice = std::move(notifier);
}

std::string ClipboardText() {
    const Window* window = Host::CurrentWindow();
    return window ? window->ClipboardText() : ProcessState<DesktopState>().Clipboard;
}

void SetClipboardText(const std::string& text) {
    if (Window* window = Host::CurrentWindow()) {
        window->SetClipboardText(text);
    } else {
        ProcessState<DesktopState>().Clipboard = text;
    }
}

}  // namespace Engine::Desktop
