#pragma once

namespace Testing {
class StandIns;
}

namespace VoiceBench {

/// The port of the console stand-in's socket.
int ConsolePort(const Testing::StandIns& standIns);

/// Has the pairing service's next answer to a phone send it to `port` on loopback instead of the console's own port,
/// with the console's true keys: the stand-ins' own way to answer a call with a given body. Throws when the console
/// is not registered.
void RouteNextPairingTo(const Testing::StandIns& standIns, int port);

}  // namespace VoiceBench
