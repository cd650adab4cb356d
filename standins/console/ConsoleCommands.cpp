/*
 * Adds the text commands that switch the console, send messages to phones by hand and report what
 * was heard. AddMessage builds on AddAction, which adds to the World's commands; queries that
 * return text go there directly, because an action's reply is empty. Addressed turns an optional
 * last argument into the connected microphones it means, while Numbered gives one slot whether a
 * phone is connected or not. Both report a wrong number as a CommandError.
 */
#include <fmt/format.h>

#include "engine/core/text/Strings.h"
#include "standins/console/Console.h"

namespace StandIns {
namespace {

Engine::Bytes BytesFromHex(const std::string& digits) {
    const auto bytes = Engine::Strings::FromHex(digits);
    if (!bytes) {
        throw CommandError(fmt::format("'{}' is not hexadecimal", digits));
    }
    return *bytes;
}

}  // namespace

void Console::AddPowerCommands() {
    AddAction("start", "", "Switch the console on", [this](const Arguments&) { SwitchOn(); });
    AddAction("stop", "", "Switch the console off", [this](const Arguments&) { SwitchOff(); });
    AddAction("renew", "", "Take a new code and key, which ends stored pairings",
              [this](const Arguments&) { Register(true); });
    // Turned off, first sounds and link requests go unanswered until a command such as assign or
    // link-success is used.
    AddAction("auto", "on|off", "Assign players and answer link requests unasked",
              [this](const Arguments& arguments) { m_AnswersByItself = arguments.Text(0) == "on"; });
    // Applies to pings from then on; an echo already queued keeps its due time.
    AddAction("ping-delay", "MILLISECONDS", "Hold back the echo of each ping",
              [this](const Arguments& arguments) { m_PingDelay = std::chrono::milliseconds(arguments.Int(0)); });
    AddAction("kick", "[MIC]", "Close the connection", [this](const Arguments& arguments) {
        for (const Microphone* microphone : Addressed(arguments, 0)) {
            // The slot stays taken here and is freed in OnPeerDisconnected.
            microphone->Peer->Disconnect();
        }
    });
}

void Console::AddMessageCommands() {
    AddAction("assign", "LABEL [MIC]", "Give the microphone to a player", [this](const Arguments& arguments) {
        // The label is argument 0, so the microphone is looked for at index 1. Without it each
        // connected phone gets the same label.
        for (Microphone* microphone : Addressed(arguments, 1)) {
            Assign(*microphone, arguments.Text(0));
        }
    });
    AddMessage("mic-on", "", "Open the microphone", 0, [](const Arguments&) { return WireWriter('0').Bytes(); });
    AddMessage("mic-off", "", "Close the microphone", 0, [](const Arguments&) { return WireWriter('1').Bytes(); });
    AddMessage("unassign", "", "Take the player away", 0, [](const Arguments&) { return WireWriter('C').Bytes(); });
    // The usage ends in a space because AddMessage appends "[MIC]" to it.
    AddMessage("calibrate", "VALUE ", "Send a new calibration", 1,
               [](const Arguments& arguments) { return WireWriter('9').Add(arguments.Float(0)).Bytes(); });
    AddMessage("link-success", "", "Report the device as linked", 0,
               [](const Arguments&) { return WireWriter('=').Bytes(); });
    AddMessage("link-error", "CODE TEXT ", "Report that linking failed", 2, [](const Arguments& arguments) {
        // The code travels as a single byte, so it has to lie between 0 and 255.
        return WireWriter('>').Add(static_cast<std::uint8_t>(arguments.Int(0))).AddText(arguments.Text(1)).Bytes();
    });
    AddMessage("ask-override", "DEVICE ", "Ask whether to replace another device", 1,
               [](const Arguments& arguments) { return WireWriter('?').AddText(arguments.Text(0)).Bytes(); });
    AddMessage("ask-update", "ACCOUNT ", "Ask whether to leave another account", 1,
               [](const Arguments& arguments) { return WireWriter('A').AddText(arguments.Text(0)).Bytes(); });
    // The digits must include the type byte: "console send 30" sends the character '0', the type
    // that mic-on uses.
    AddMessage("send", "HEX ", "Send any bytes as one message", 1,
               [](const Arguments& arguments) { return BytesFromHex(arguments.Text(0)); });
}

void Console::AddQueryCommands() {
    Commands& commands = m_World.GetCommands();
    commands.Add("console code", "", "Show the pairing code",
                 [this](const Arguments&) { return m_Registration.PairingCode; });
    commands.Add("console samples", "[MIC]", "Count the samples heard", [this](const Arguments& arguments) {
        // Without an argument this is microphone 1, where Addressed would take all connected ones.
        return std::to_string(Numbered(arguments.Int(0, 1)).Sound.SampleCount());
    });
    // Packets heard earlier are not listed. From then on the list of each slot grows, across
    // reconnections too.
    AddAction("trace", "", "Note when each audio packet arrives", [this](const Arguments&) { m_Tracing = true; });
    commands.Add("console arrivals", "[MIC]", "List the noted packets: monotonic nanoseconds, samples",
                 [this](const Arguments& arguments) {
                     std::string lines;
                     for (const Arrival& arrival : Numbered(arguments.Int(0, 1)).Arrivals) {
                         // The steady clock has no fixed starting point, so just the differences
                         // between lines mean something: 10000000 is 10 ms between two packets.
                         const std::chrono::nanoseconds time = arrival.Time.time_since_epoch();
                         lines += fmt::format("{} {}\n", time.count(), arrival.Samples);
                     }
                     return lines;
                 });
}

void Console::AddAction(const std::string& name, std::string usage, std::string help,
                        std::function<void(const Arguments&)> action) {
    m_World.GetCommands().Add("console " + name, std::move(usage), std::move(help),
                              [action = std::move(action)](const Arguments& arguments) {
                                  action(arguments);
                                  return "";
                              });
}

void Console::AddMessage(const std::string& name, const std::string& usage, std::string help, std::size_t argumentCount,
                         std::function<Engine::Bytes(const Arguments&)> build) {
    AddAction(name, usage + "[MIC]", std::move(help), [this, argumentCount, build](const Arguments& arguments) {
        // Built once and before the phones are looked up, so a bad argument fails before anything
        // is sent.
        const Engine::Bytes message = build(arguments);
        // The count of the message's own arguments is also the index of the microphone: "console
        // calibrate 0.5 2" has a count of 1, and argument 1 is the 2.
        for (const Microphone* microphone : Addressed(arguments, argumentCount)) {
            microphone->Peer->Send(message, Engine::DeliveryMethod::ReliableOrdered);
        }
    });
}

Console::Microphone& Console::Numbered(int number) {
    if (number < 1 || number > std::ssize(m_Microphones)) {
        throw CommandError(fmt::format("There is no microphone {}", number));
    }
    return m_Microphones[number - 1];
}

// The microphone that the argument names, or without it all that are connected.
std::vector<Console::Microphone*> Console::Addressed(const Arguments& arguments, std::size_t index) {
    std::vector<Microphone*> addressed;
    for (Microphone& microphone : m_Microphones) {
        // A missing argument defaults to the microphone's own number and so matches each slot,
        // while "3" matches just the third. The test of Peer is what lets callers use it
        // unchecked.
        if (microphone.Peer && arguments.Int(index, microphone.Number) == microphone.Number) {
            addressed.push_back(&microphone);
        }
    }
    if (addressed.empty()) {
        throw CommandError("No such phone is connected");
    }
    return addressed;
}

}  // namespace StandIns
