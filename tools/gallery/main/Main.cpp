/*
 * Reads the command line into one Options value, then takes one of three paths: printing the scene
 * names, running a scene with no window, or running it in a window. Words the parser doesn't know
 * go to the engine's settings, which may end the program before a path is chosen. Both ways of
 * running read the same options, but the windowless one steps the frames itself, while the
 * windowed one hands its values over as settings and leaves the loop to the host.
 */
#include <fmt/format.h>

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <atomic>
#include <cstdlib>

#include "engine/core/log/Log.h"
#include "engine/core/object/ProcessState.h"
#include "engine/core/storage/DataFolders.h"
#include "engine/core/storage/Settings.h"
#include "engine/platform/Host.h"
#include "tools/driver/Driver.h"
#include "tools/driver/DriverScript.h"
#include "tools/gallery/engine/catalog/Catalog.h"
#include "tools/gallery/engine/menu/Shell.h"

namespace {

constexpr const char* c_Description = "Shows the engine, the framework and the app's widgets, scene by scene";

struct Options {
    std::string Scene;
    int Year = 2025;
    std::vector<int> Size{540, 1170};
    std::string Screenshot;
    int Frames = 30;
    std::string Script;
    bool List = false;
    bool Headless = false;

    // Years other than 2024 give the 2025 edition; the parser's check lets only those two through.
    Gallery::Place Start() const { return {Scene, Year == 2024 ? Engine::Edition::ZR2024 : Engine::Edition::ZR2025}; }
};

void AddOptions(CLI::App& parser, Options& options) {
    // Without this, an unknown word would fail the parse and the engine's settings could never be
    // given.
    parser.allow_extras();
    parser.footer("The app's settings are taken too. With --screenshot or --do no window opens.");
    parser.add_option("--scene", options.Scene, "The scene to open, as topic/Name or Name; else the menu");
    parser.add_option("--edition", options.Year, "2024 or 2025")->check(CLI::IsMember({2024, 2025}));
    // "540x1170" is split at the x into 540 and 1170. Demanding two values keeps Size[0] and
    // Size[1] valid for both ways of running.
    parser.add_option("--size", options.Size, "The screen, as 540x1170")
        ->delimiter('x')
        ->expected(2)
        ->check(CLI::PositiveNumber);
    parser.add_option("--frames", options.Frames, "Frames to run before the script and the picture (30)");
    parser.add_option("--do", options.Script, "Driver commands, as in \"tap Play; wait 1; shot a.png\"");
    parser.add_option("--screenshot", options.Screenshot, "Write a PNG file at the end");
    parser.add_flag("--headless", options.Headless, "Open no window");
    parser.add_flag("--list", options.List, "Print the scenes' names");
}

std::optional<int> ApplySettings(const std::vector<std::string>& words) {
    // The first entry stands where argv holds the program's name. The others point into `words`,
    // which therefore has to stay unchanged until the call is over.
    std::vector<const char*> arguments{"gallery"};
    for (const std::string& word : words) {
        arguments.push_back(word.c_str());
    }
    const int count = static_cast<int>(arguments.size());
    const std::optional<int> exitCode =
        Engine::Settings::ApplyCommandLine(count, arguments.data(), c_Description).exitCode;
    // What the scenes save stays apart from the player's own data.
    if (!exitCode && !Engine::Settings::Find("folders.persistent")) {
        Engine::Settings::Set("folders.persistent", (Engine::DataFolders::Persistent() / "Gallery").string());
    }
    return exitCode;
}

/// Fails when the script does, or when an error is logged.
int RunWithoutWindow(const Options& options) {
    std::atomic<bool> failed = false;
    Engine::Log::OnLine().Subscribe(nullptr, [&failed](Engine::LogLevel level, const std::string&) {
        if (level == Engine::LogLevel::Error) {
            failed = true;
        }
    });
    Engine::Log::Guarded([&options] {
        Engine::Host::SetResolution({options.Size[0], options.Size[1]});
        Engine::SetActiveEdition(options.Start().Edition);
        // A failure leaves only the lambda, so the frames, script and picture are skipped but the
        // process state is still reset below.
        if (options.Scene.empty() ? !Gallery::Show(options.Start()) : !Gallery::Catalog::Open(options.Scene)) {
            return;
        }
        // The order matters: the script acts on a scene that has already run its frames, and the
        // picture shows what the script left.
        Testing::Driver::Step(options.Frames);
        Testing::RunDriverScript(options.Script);
        if (!options.Screenshot.empty()) {
            Testing::Driver::Shot(options.Screenshot);
        }
    });
    Engine::ResetProcessState();
    return failed ? EXIT_FAILURE : EXIT_SUCCESS;
}

int RunInWindow(const Options& options) {
    Engine::Settings::Set("window.width", std::to_string(options.Size[0]));
    Engine::Settings::Set("window.height", std::to_string(options.Size[1]));
    return Engine::Host::Run("Gallery", [&options] {
        if (!Gallery::Show(options.Start())) {
            Engine::Host::Quit(EXIT_FAILURE);
        }
    });
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App parser{c_Description};
    AddOptions(parser, options);
    CLI11_PARSE(parser, argc, argv);
    // This tests whether there is a code, not its value, so an exit code of 0 ends the program
    // here too.
    if (const std::optional<int> exitCode = ApplySettings(parser.remaining())) {
        return *exitCode;
    }
    if (options.List) {
        fmt::print("{}\n", fmt::join(Gallery::Catalog::SceneNames(), "\n"));
        return EXIT_SUCCESS;
    }
    if (options.Headless || !options.Screenshot.empty() || !options.Script.empty()) {
        return RunWithoutWindow(options);
    }
    // Only a count that was typed is passed on, so the default of 30 doesn't replace a "frames"
    // setting.
    if (parser.count("--frames") > 0) {
        Engine::Settings::Set("frames", std::to_string(options.Frames));
    }
    return RunInWindow(options);
}
