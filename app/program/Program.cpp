#include <sys/stat.h>

#include <cstdlib>

#include "engine/core/storage/DataFolders.h"
#include "engine/core/storage/Files.h"
#include "engine/core/storage/Settings.h"
#include "engine/platform/Host.h"
#include "engine/scene/Scenes.h"

namespace {

constexpr const char* c_Description =
    "The phone companion of the console singing game: pairs with the console, is its microphone, and keeps the "
    "player's profile";

}  // namespace

int main(int argc, char** argv) {
    // The data folder holds the player's saves, the backend login and the console's keys: whatever the app writes
    // there, downloads included, is the owner's alone.
    umask(S_IRWXG | S_IRWXO);
    const Engine::Settings::CommandLine commandLine = Engine::Settings::ApplyCommandLine(argc, argv, c_Description);
    if (commandLine.exitCode) {
        return *commandLine.exitCode;
    }
    // What an earlier version wrote before it was so careful stays readable until rewritten, and the device's
    // identity, the backend login, never is.
    Engine::Files::MakePrivateWithin(Engine::DataFolders::Persistent());
    return Engine::Host::Run("Companion", [] {
        if (!Engine::Scenes::Load("Start")) {
            Engine::Host::Quit(EXIT_FAILURE);
        }
    });
}
