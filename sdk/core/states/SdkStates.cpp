/*
 * Fills in the parts of the shared states that need more than plain defaults: the dispatcher's
 * address and the session's times.
 */
#include "sdk/core/states/SdkStates.h"

#include "engine/core/storage/Settings.h"
#include "engine/core/text/Strings.h"

namespace Kavrin {
namespace {

const Engine::Setting<std::string> c_DispatcherAddress{"sdk.dispatcher_address", "https://127.0.0.1:11702",
                                                       "The built-in endpoint dispatcher of the online services"};

// Absent, empty and whitespace-only texts all count as blank.
bool IsBlank(const std::optional<std::string>& text) {
    return !text || Engine::Strings::Trim(*text).empty();
}

}  // namespace

std::string BuiltInDispatcherAddress() {
    return c_DispatcherAddress.Get();
}

ClientInfo::ClientInfo(const KavrinSdkSettings& settings) : KavrinSdkSettings(settings) {
    // Only this snapshot gets the address; the host's own record keeps its blank one.
    if (IsBlank(EnvironmentAddress)) {
        EnvironmentAddress = BuiltInDispatcherAddress();
    }
}

std::string OnlineStateName(OnlineState state) {
    return state == OnlineState::Online ? "Online" : "Offline";
}

// InitTime is declared before StartTime and so is set first; copying it makes both times equal,
// which a second clock reading would not ensure.
SdkSessionInfo::SdkSessionInfo() : InitTime(Engine::DateTime::UtcNow()), StartTime(InitTime) {}

// The nullptr_t parameter tells this apart from the copy constructor, which would carry the ids
// over as well.
SdkSessionInfo::SdkSessionInfo(const SdkSessionInfo& previous, std::nullptr_t)
    : InitTime(previous.InitTime), StartTime(previous.StartTime) {}

}  // namespace Kavrin
