/*
 * Plays the console's side of the link to the phones over UDP: it accepts peers into a fixed set
 * of microphone slots, decodes their messages, records their sound and answers. The thread in Run
 * polls the host, whose callbacks fill and empty the slots, and then sends due echoes and draws
 * the meters. Handle sorts a message by its first byte, and a bad one ends as an exception that
 * OnNetworkReceive turns into a journal entry. Run works under the World's lock, which it hands to
 * the wait for events. The commands of this class use the same slots, registration and settings.
 */
#include "standins/console/Console.h"

#include <fmt/format.h>

#include <algorithm>

namespace StandIns {
namespace {

using std::chrono::milliseconds;

constexpr int c_UsualConsolePort = 47777;
constexpr std::size_t c_MaxAudioBytes = 4096;
constexpr std::size_t c_BlockSize = 64;
constexpr milliseconds c_IdleWait{20};
// The shorter wait applies while echoes are queued, so that one leaves within about a millisecond
// of its due time, not twenty.
constexpr milliseconds c_EchoWait{1};
constexpr milliseconds c_MeterPeriod{100};

// The players' colours on the television, in 255ths, as the console sends them.
constexpr std::array<float, 4> c_PlayerColors[] = {{0.0f / 255, 205.0f / 255, 206.0f / 255, 1.0f},
                                                   {253.0f / 255, 12.0f / 255, 143.0f / 255, 1.0f},
                                                   {137.0f / 255, 88.0f / 255, 225.0f / 255, 1.0f},
                                                   {255.0f / 255, 208.0f / 255, 19.0f / 255, 1.0f}};

const Registered<Console> c_Console;

void SendTo(const Engine::UdpPeerPtr& peer, Engine::ByteView message) {
    peer->Send(message, Engine::DeliveryMethod::ReliableOrdered);
}

// Takes the whole 64-byte block off the outer reader: a four-byte value and 60 bytes that must be
// zero. Handle can then still tell whether bytes follow the block.
std::int32_t TakeBlockValue(WireReader& reader) {
    WireReader block(reader.TakeBytes(c_BlockSize));
    const auto value = block.Take<std::int32_t>();
    if (std::ranges::any_of(block.TakeBytes(block.Left()), [](std::uint8_t byte) { return byte != 0; })) {
        throw std::runtime_error("the block's padding is not zero");
    }
    return value;
}

}  // namespace

Console::Console(World& world)
    : LinkDevice([](const DeviceLinkRequest&) { return WireWriter('='); }),
      m_World(world),
      m_Host(*this, {.LoopbackOnly = true}) {
    // Numbers start at 1 and match the position: microphone n is element n - 1, which Numbered and
    // the choice of colour in Assign rely on.
    for (int number = 1; number <= std::ssize(c_PlayerColors); ++number) {
        m_Microphones.push_back({number, Recording(world.Folder() / fmt::format("microphone-{}.wav", number))});
    }
    AddPowerCommands();
    AddMessageCommands();
    AddQueryCommands();
}

void Console::Start() {
    SwitchOn();
    Say(fmt::format("What the first phone sings goes to {}", m_Microphones.front().Sound.File().string()));
    m_Thread = std::thread([this] { Run(); });
}

void Console::Stop() {
    // The flag must come first, as Run leaves its loop only by it and the join would otherwise not
    // return. The host is stopped once the thread no longer polls it.
    m_Stopping = true;
    if (m_Thread.joinable()) {
        m_Thread.join();
    }
    m_Host.Stop();
}

void Console::SwitchOn() {
    if (m_Host.IsRunning()) {
        return;
    }
    m_World.OpenPort("console", c_UsualConsolePort,
                     [this](int port) { return m_Host.Start(port) ? m_Host.LocalPort() : 0; });
    Register(false);
}

void Console::SwitchOff() {
    // Frees the slots for the next start. A disconnect event that still arrives for one of these
    // peers finds no microphone and is passed over.
    for (Microphone& microphone : m_Microphones) {
        microphone.Peer.reset();
    }
    m_Host.Stop();
    Say("Switched off");
}

void Console::Register(bool renew) {
    // While the console is off, a renewal repeats the port registered last.
    const int port = m_Host.IsRunning() ? m_Host.LocalPort() : m_Registration.Port;
    m_Registration = m_World.Get<Pairing>().Register({"SING-STANDIN", "LinuxPlayer", "127.0.0.1", port}, renew);
    Say(fmt::format("Pairing code: {}", m_World.GetTerminal().Bold(m_Registration.PairingCode)));
}

void Console::Run() {
    Clock::time_point nextMeter = Clock::now();
    std::unique_lock lock(m_World.Lock());
    while (!m_Stopping) {
        m_Host.Poll();
        SendDueEchoes();
        if (Clock::now() >= nextMeter) {
            // Counted from now, not from the last due time, so that a long pass is not followed by
            // a burst of redraws.
            nextMeter = Clock::now() + c_MeterPeriod;
            DrawMeters();
        }
        m_Host.WaitForEvents(m_Echoes.empty() ? c_IdleWait : c_EchoWait, &lock);
    }
}

void Console::SendDueEchoes() {
    // Looks just at the front, so echoes leave in the order of their pings: after the delay is cut
    // from 500 ms to 0, a new echo still waits behind the older ones.
    while (!m_Echoes.empty() && m_Echoes.front().Due <= Clock::now()) {
        SendTo(m_Echoes.front().Peer, m_Echoes.front().Message);
        m_Echoes.pop_front();
    }
}

void Console::DrawMeters() {
    std::string line;
    for (Microphone& microphone : m_Microphones) {
        if (microphone.Peer && microphone.Heard) {
            // NextMeter also lowers the peak, so calling it more often makes the bars fall faster.
            line += fmt::format("  {} {}", microphone.Number, microphone.Sound.NextMeter());
        }
    }
    m_World.GetTerminal().SetStatus(line.empty() ? line : "  level   " + line);
}

void Console::OnConnectionRequest(Engine::ConnectionRequest& request) {
    std::string key;
    try {
        key = WireReader(request.Data().Remaining()).TakeText();
    } catch (const std::runtime_error&) {
        key = "(unreadable)";
    }
    // An empty Peer marks a free slot, so looking for nullptr finds the first one, or gives null
    // if all are taken.
    Microphone* free = MicrophoneOf(nullptr);
    const std::string answer = key != m_Registration.ConnectionKey ? "wrong key" : free ? "accepted" : "full";
    m_World.GetJournal().Record("console.request", {{"key", key}, {"answer", answer}});
    if (answer != "accepted") {
        Say("Refused a phone: " + answer);
        request.Reject();
        return;
    }
    // The slot is taken at once, before OnPeerConnected, so that the next request cannot get it as
    // well.
    free->Peer = request.Accept();
    // Makes the next sound count as the first, so that a phone that comes back is given its player
    // again.
    free->Heard = false;
}

void Console::OnPeerConnected(const Engine::UdpPeerPtr& peer) {
    if (const Microphone* microphone = MicrophoneOf(peer)) {
        Record("connected", *microphone);
        Say(fmt::format("Microphone {} connected", microphone->Number));
    }
}

void Console::OnPeerDisconnected(const Engine::UdpPeerPtr& peer, Engine::DisconnectInfo& info) {
    if (Microphone* microphone = MicrophoneOf(peer)) {
        // Only the peer goes: the recording stays open, and the slot's next phone adds to the same
        // file.
        microphone->Peer.reset();
        Record("disconnected", *microphone, {{"reason", ToString(info.Reason)}});
        Say(fmt::format("Microphone {} disconnected", microphone->Number));
    }
}

void Console::OnNetworkReceive(const Engine::UdpPeerPtr& peer, Engine::DataReader& reader, Engine::DeliveryMethod) {
    Microphone* microphone = MicrophoneOf(peer);
    if (!microphone) {
        return;
    }
    try {
        Handle(*microphone, reader.Remaining());
    } catch (const std::runtime_error& error) {
        Record("malformed", *microphone, {{"reason", error.what()}});
        Say(fmt::format("Bad message from microphone {}: {}", microphone->Number, error.what()));
    }
}

void Console::Handle(Microphone& microphone, Engine::ByteView message) {
    WireReader reader(message);
    const char type = reader.Take<char>();
    if (type == ';') {
        HandleAudio(microphone, reader);
    } else if (type == ':') {
        Record("calibration", microphone, {{"value", fmt::to_string(reader.Take<float>())}});
    } else if (type == '<' || type == '@' || type == 'B') {
        HandleDevice(microphone, type, reader);
    } else if (type == 'D') {
        Record("ping", microphone, {{"value", std::to_string(TakeBlockValue(reader))}});
        // The whole message goes back, type byte and padding included, so the phone gets exactly
        // what it sent.
        m_Echoes.push_back({Clock::now() + m_PingDelay, microphone.Peer, {message.begin(), message.end()}});
    } else if (type == 'E') {
        Record("quality", microphone, {{"value", std::to_string(TakeBlockValue(reader))}});
    } else {
        throw std::runtime_error(fmt::format("phones do not send type {}", static_cast<int>(message[0])));
    }
    // Checked after the handling, so the effect of a message with extra bytes stands although it
    // is journalled as malformed.
    if (reader.Left() > 0) {
        throw std::runtime_error("bytes follow the last field");
    }
}

void Console::HandleAudio(Microphone& microphone, WireReader& reader) {
    // When the host's thread took it off the socket, in order: this loop may wait for the stand-ins' lock meanwhile.
    const Clock::time_point arrived = m_Host.EventTime();
    const std::size_t size = reader.Take<std::uint16_t>();
    // The size counts bytes and each sample takes two, so 960 means 480 samples, or 10 ms at 48000
    // a second; an odd size would split a sample.
    if (size == 0 || size % 2 != 0 || size > c_MaxAudioBytes) {
        throw std::runtime_error(fmt::format("{} is no size for an audio packet", size));
    }
    std::vector<std::int16_t> samples(size / 2);
    std::memcpy(samples.data(), reader.TakeBytes(size).data(), size);
    microphone.Sound.Add(samples);
    if (m_Tracing) {
        microphone.Arrivals.push_back({arrived, samples.size()});
    }
    if (microphone.Heard) {
        return;
    }
    microphone.Heard = true;
    Record("audio", microphone, {{"file", microphone.Sound.File().string()}});
    // Not at the connection: the phone's screen listens only once it records.
    if (m_AnswersByItself) {
        SendTo(microphone.Peer, WireWriter('0').Bytes());
        Assign(microphone, fmt::format("P{}", microphone.Number));
    }
}

void Console::HandleDevice(Microphone& microphone, char type, WireReader& reader) {
    // Braces evaluate from left to right, which the three texts need to be read in their order in
    // the message; plain call arguments would not promise that.
    const DeviceLinkRequest request{type, reader.Take<std::uint8_t>(), reader.TakeText(), reader.TakeText(),
                                    reader.TakeText()};
    Record("device", microphone,
           {{"type", std::string(1, type)},
            {"deviceType", std::to_string(request.DeviceType)},
            {"deviceId", request.DeviceId},
            {"device", request.Device},
            {"os", request.Os}});
    Say(fmt::format("Microphone {} asks to be linked to the account", microphone.Number));
    // After "console auto off" the phone gets its answer from a command such as link-success.
    if (m_AnswersByItself) {
        SendTo(microphone.Peer, LinkDevice(request).Bytes());
    }
}

void Console::Assign(Microphone& microphone, const std::string& label) {
    // The colour follows the slot and not the label, so a new label keeps the colour.
    SendTo(microphone.Peer, WireWriter('6').AddText(label).Add(c_PlayerColors[microphone.Number - 1]).Bytes());
    Say(fmt::format("Microphone {} sings as {}", microphone.Number, label));
}

Console::Microphone* Console::MicrophoneOf(const Engine::UdpPeerPtr& peer) {
    const auto found = std::ranges::find(m_Microphones, peer, &Microphone::Peer);
    return found == m_Microphones.end() ? nullptr : &*found;
}

void Console::Record(const std::string& event, const Microphone& microphone, Journal::Fields fields) {
    fields["microphone"] = std::to_string(microphone.Number);
    m_World.GetJournal().Record("console." + event, std::move(fields));
}

void Console::Say(std::string_view text) {
    m_World.GetTerminal().Say("console", text);
}

}  // namespace StandIns
