#include <gmock/gmock.h>

#include <cmath>
#include <cstring>
#include <thread>

#include "app/save/DeviceId.h"
#include "engine/core/storage/Files.h"
#include "engine/core/time/DateTime.h"
#include "engine/scene/FrameLoop.h"
#include "tests/link/console/ConsoleFixture.h"
#include "tests/support/net/LossyRelay.h"

namespace QBGame {
namespace {

using testing::ElementsAre;

class ConsoleLink : public Testing::ConsoleFixture {
protected:
    /// Samples that differ from their neighbours, and that no gain touches.
    static AudioData RampBlock(int first, int length) {
        AudioData block;
        block.SetCapacity(length);
        for (int i = 0; i < length; ++i) {
            // Scaled by 32767 the sample lies halfway between two whole numbers, so a small float
            // error cannot carry it past either. Index 30000 gives 0.5, and rounding down returns
            // the 0 that RampValue has for it.
            block.SetItem(i, (static_cast<float>(RampValue(first + i)) + 0.5f) / 32767.0f);
        }
        return block;
    }

    // Runs from -30000 to 29999, which fits 16 bits, then starts over: index 60000 gives -30000
    // again. A shift by exactly 60000 samples would look the same, so the length has to be checked
    // too.
    static std::int16_t RampValue(int index) { return static_cast<std::int16_t>(index % 60000 - 30000); }

    void ExpectRampHeard(int first, int length) {
        ASSERT_TRUE(RunUntil([&] { return std::stoi(standIns.Command("console samples")) >= length; }));
        const std::string file = Engine::Files::ReadText(standIns.Folder() / "microphone-1.wav").value();
        // Skips the four letters of the chunk's tag and its four-byte length, which leaves the
        // bare 16-bit samples.
        const std::string data = file.substr(file.find("data") + 8);
        // The wait ends at length samples or more; this catches any surplus, such as blocks played
        // twice.
        ASSERT_EQ(std::ssize(data), 2 * length);
        for (int i = 0; i < length; ++i) {
            std::int16_t sample = 0;
            std::memcpy(&sample, &data[2 * i], sizeof sample);
            ASSERT_EQ(sample, RampValue(first + i)) << "sample " << i;
        }
    }

    std::string AnswerToAssignment() {
        // Drops earlier records, so that the first calibration found below is the answer to this
        // assignment. The wait pumps frames because the phone has to handle the assignment before
        // it can answer.
        standIns.Command("forget");
        standIns.Command("console assign Ann");
        return standIns.WaitFor("console.calibration", 1, &Pump).at(0).at("value");
    }

    /// Counts the entity's disconnect events from now on.
    void WatchDisconnects() {
        // The count is never reset, and a reconnect does not need a second subscription: a test
        // calls this once and compares totals.
        Client()->Client()->OnDisconnectedPeer.Subscribe(nullptr, [this](auto&, auto&) { ++disconnects; });
    }

    int disconnects = 0;
};

TEST_F(ConsoleLink, TheConsoleSeesTheRepliedKeyAndAssignsAPlayerAtTheFirstSound) {
    for (const Engine::Edition each : {Engine::Edition::ZR2024, Engine::Edition::ZR2025}) {
        Choose(each);
        // Without this the second round would read the first edition's request at index 0.
        standIns.Command("forget");
        const Reply reply = Pair();
        std::vector<ConnectionState> states;
        const Engine::Owner watcher;
        Network::Events(edition).OnConnectionStateChanged.Subscribe(&watcher,
                                                                    [&](auto state) { states.push_back(state); });
        Connect(reply);
        EXPECT_EQ(Client()->GetEdition(), each);
        EXPECT_EQ(standIns.Received("console.request").at(0).at("key"), reply.Result->code);
        EXPECT_EQ(Network::PairedConsole(edition)->Host(), "127.0.0.1");

        AudioData block = RampBlock(0, 256);
        Network::SendAudioData(edition, block);
        ASSERT_TRUE(RunUntil([this] { return Client()->IsAssigned(); }));
        EXPECT_TRUE(Client()->IsMicroOn());

        Network::Disconnect(edition);
        standIns.WaitFor("console.disconnected");
        EXPECT_FALSE(Client()->IsAssigned() || Client()->IsMicroOn());
        // Exactly two changes: a deliberate disconnect goes back to Initialized, with no state in
        // between and no repeat.
        EXPECT_THAT(states, ElementsAre(ConnectionState::Connected, ConnectionState::Initialized));
        EXPECT_FALSE(Logged(reply.Result->code));
    }
}

TEST_F(ConsoleLink, ALongBlockLosesItsOldestSamplesAndIsCutIntoPackets) {
    Connect(Pair());
    standIns.Command("console trace");
    AudioData block = RampBlock(0, 12000);
    Network::SendAudioData(edition, block);
    EXPECT_EQ(block.Length(), 0);
    // Of 12000 samples the newest 10000 are kept, so the ramp starts at 12000 - 10000 = 2000.
    ExpectRampHeard(2000, 10000);
    // The second column adds up to the kept samples: 4 * 2048 + 1808 = 10000. The first one varies
    // from run to run, so any number will do.
    EXPECT_THAT(standIns.Command("console arrivals"), testing::MatchesRegex("([0-9]+ 2048\n){4}[0-9]+ 1808\n"));
}

TEST_F(ConsoleLink, EverySampleArrivesInOrderOverABadNetwork) {
    Reply reply = Pair();
    const Testing::LossyRelay relay(reply.Result->gameLocalPort, 0.05, 0.05);
    // The phone goes wherever the reply points, so changing the port is enough to put the relay in
    // between.
    reply.Result->gameLocalPort = relay.Port();
    Connect(reply);
    for (int first = 0; first < 102400; first += 256) {
        AudioData block = RampBlock(first, 256);
        Network::SendAudioData(edition, block);
    }
    ExpectRampHeard(0, 102400);
    // Shows that something was really lost; otherwise the ramp would prove nothing about a bad
    // network.
    EXPECT_GT(relay.Lost(), 0);
}

TEST_F(ConsoleLink, AConsoleThatFallsSilentGivesOneDisconnectAndCanBeReachedAgain) {
    const Reply reply = Pair();
    {
        // Only the connection that must notice the silence is impatient: the one after the restart may take as long
        // as a loaded machine needs.
        const Engine::SettingOverride impatient("link.timeout_ms", "3000");
        Connect(reply);
    }
    WatchDisconnects();
    standIns.Kill();
    ASSERT_TRUE(RunUntil([this] { return Network::ConnectionState(edition) == ConnectionState::Initialized; }));
    AudioData block = RampBlock(0, 5000);
    Network::SendAudioData(edition, block);
    // A block that cannot be sent keeps its samples, whereas a sent one is emptied.
    EXPECT_EQ(block.Length(), 5000);

    standIns.Restart();
    Connect(reply);
    // Gives a late second disconnect event the chance to arrive before the count is checked.
    Settle();
    EXPECT_EQ(disconnects, 1);
}

TEST_F(ConsoleLink, AWrongKeyAndAnUnusableAddressBothEndInADisconnect) {
    Reply reply = Pair();
    WatchDisconnects();
    reply.Result->code = "guess";
    // Called directly, because the fixture's Connect would fail the test when the entity does not
    // get connected.
    Network::ConnectToConsole(edition, reply);
    ASSERT_TRUE(RunUntil([this] { return disconnects == 1; }));
    EXPECT_EQ(Network::ConnectionState(edition), ConnectionState::Initialized);
    EXPECT_EQ(standIns.Received("console.request").at(0).at("answer"), "wrong key");

    reply.Result->gameLocalIp = "";
    Network::ConnectToConsole(edition, reply);
    // No frame runs after the call, so this disconnect has to be raised inside ConnectToConsole
    // itself.
    EXPECT_EQ(disconnects, 2);
    EXPECT_EQ(Network::ConnectionState(edition), ConnectionState::Initialized);
    EXPECT_TRUE(Logged("received OnError "));
}

TEST_F(ConsoleLink, TheCalibrationIsKeptAcrossRestartsAndAnsweredInSeconds) {
    Connect(Pair());
    standIns.Command("console assign ''");
    EXPECT_EQ(AnswerToAssignment(), "-1");
    // Small and negative values come back unchanged, while 250 is taken as milliseconds: 250 /
    // 1000 = 0.25. The 0 must follow the 250, since it is expected to leave the kept 0.25 in
    // place.
    for (const auto& [sent, answered] : {std::pair("-2", "-2"), {"5", "5"}, {"250", "0.25"}, {"0", "0.25"}}) {
        standIns.Command(std::string("console calibrate ") + sent);
        EXPECT_EQ(AnswerToAssignment(), answered) << sent;
    }
    Restart();
    Connect(Pair());
    // No calibration was sent since the restart, so this value can only come from storage.
    EXPECT_EQ(AnswerToAssignment(), "0.25");
}

TEST_F(ConsoleLink, ACalibrationThatIsNoFiniteNumberIsNotKept) {
    Connect(Pair());
    // NaN, infinity and minus infinity as little-endian floats.
    const char* endless[] = {"390000c07f", "390000807f", "39000080ff"};
    for (const char* sent : endless) {
        standIns.Command(std::string("console send ") + sent);
        EXPECT_EQ(AnswerToAssignment(), "-1") << sent;
    }
    // The first pass showed that nothing gets stored; with a real value in place, the second shows
    // that it is not overwritten.
    standIns.Command("console calibrate 250");
    for (const char* sent : endless) {
        standIns.Command(std::string("console send ") + sent);
        EXPECT_EQ(AnswerToAssignment(), "0.25") << sent;
    }
}

TEST_F(ConsoleLink, AMessagePastItsCapIsDroppedAndTheLinkGoesOn) {
    Connect(Pair());
    // An assignment whose label would take 70,000 bytes.
    standIns.Command("console send 36" + std::string(140000, 'a'));
    EXPECT_EQ(AnswerToAssignment(), "-1");
    EXPECT_THAT(Errors(), testing::ElementsAre(testing::HasSubstr(
                              "A message of 70001 bytes passes the cap of 65536 bytes and is dropped")));
    EXPECT_FALSE(Logged("ASSIGN \xaa"));
}

TEST_F(ConsoleLink, EachMessageRaisesItsEventAndBadOnesAreDropped) {
    Connect(Pair());
    std::vector<std::string> events;
    const Engine::Owner watcher;
    const auto note = [&events](std::string name) {
        // The fold starts from the name and appends each value after a space, so ("error", 200,
        // "Busy") becomes "error 200 Busy" and an event without values just its name. The name is
        // copied because the returned handler outlives this call.
        return [&events, name](const auto&... values) { events.push_back((name + ... + fmt::format(" {}", values))); };
    };
    Network::Events(edition).OnMicrophoneOnReceived.Subscribe(&watcher, note("on"));
    Client()->OnMicrophoneOffReceived.Subscribe(&watcher, note("off"));
    Client()->OnAssignMessage.Subscribe(
        &watcher, [&](auto& label, auto& color) { note("assign")(label, std::lround(color.g * 255)); });
    Client()->OnUnassignMessage.Subscribe(&watcher, note("unassign"));
    Client()->OnDeviceLinked.Subscribe(&watcher, note("linked"));
    Client()->OnLinkError.Subscribe(&watcher, note("error"));
    Client()->OnShouldOverrideDevice.Subscribe(&watcher, note("override"));
    Client()->OnShouldUpdateLinkedAccount.Subscribe(&watcher, note("update"));

    // Each entry must cost exactly one error. For example, 390000 holds two of a float's four
    // bytes, and 4400 has one byte where a whole ping carries four.
    for (const char* bad :
         {"''", "360100000041", "36ffffff7f41", "390000", "3e", "3f0500000041", "4400", "4400000080"}) {
        standIns.Command(std::string("console send ") + bad);
    }
    standIns.Command("console send 32");
    Settle();
    // The eight bad messages only: PAUSE and the marker from Settle are logged as not managed,
    // which does not count as an error.
    EXPECT_EQ(Errors().size(), 8u);
    EXPECT_TRUE(Logged("Network message not managed. Type: PAUSE"));
    EXPECT_FALSE(Client()->IsAssigned());

    for (const char* command : {"mic-on", "assign Zoé", "unassign", "mic-off", "link-success", "link-error 200 Busy",
                                "ask-override Tablet", "ask-update Kim"}) {
        standIns.Command(std::string("console ") + command);
    }
    Settle();
    // The list was never cleared, so this also proves that none of the bad messages raised one of
    // these events.
    EXPECT_THAT(events, ElementsAre("on", "assign Zoé 205", "unassign", "off", "linked", "error 200 Busy",
                                    "override Tablet", "update Kim"));
}

TEST_F(ConsoleLink, TheDeviceIdentityReachesTheConsoleButNoLog) {
    Connect(Pair());
    Network::SendDeviceID(edition, NetworkMessageType::UPDATE_LINKED_ACCOUNT);
    const auto device = standIns.WaitFor("console.device").at(0);
    EXPECT_EQ(device.at("type") + device.at("deviceType"), "B0");
    EXPECT_EQ(device.at("deviceId"), DeviceId());
    EXPECT_EQ(device.at("os"), Engine::Device::Profile().OperatingSystem);
    EXPECT_TRUE(Logged("SendDeviceID - deviceID: ****, device: "));
    EXPECT_FALSE(Logged(DeviceId()));
    EXPECT_THAT(*Engine::Files::ReadText(standIns.Folder() / "received.log"), Not(testing::HasSubstr(DeviceId())));
}

TEST_F(ConsoleLink, APingAcrossAMinuteBoundaryHasItsTrueRoundTrip) {
    Connect(Pair());
    std::optional<int> roundTrip;
    const Engine::Owner watcher;
    LiteNetGameClient::OnPingEchoed().Subscribe(&watcher, [&roundTrip](int value) { roundTrip = value; });
    // The ping carries the milliseconds within the minute: 59 * 1000 + 990 = 59990. Thirty
    // milliseconds later the clock is 20 ms into the next minute, and 20 - 59990 = -59970 is only
    // right once a minute is added: -59970 + 60000 = 30.
    Engine::WallClock::Set(Engine::DateTime(2025, 1, 1, 12, 0, 59).AddMilliseconds(990));
    Network::SendPing(edition);
    Network::SendNetworkQuality(edition, 1);
    // Must come before frames are pumped, since the echo is measured when a frame handles it.
    Engine::WallClock::Advance(Engine::TimeSpan::FromMilliseconds(30));

    ASSERT_TRUE(RunUntil([&roundTrip] { return roundTrip.has_value(); }));
    EXPECT_EQ(roundTrip, 30);
    EXPECT_EQ(standIns.Received("console.ping").at(0).at("value"), "59990");
    EXPECT_EQ(standIns.WaitFor("console.quality").at(0).at("value"), "1");
    EXPECT_TRUE(standIns.Received("console.malformed").empty());
}

TEST_F(ConsoleLink, OnlyThe2025EditionPings) {
    // Pump lets no time pass, so timers move only here: 8 seconds are 32 frames of a quarter
    // second.
    const auto playSeconds = [](int seconds) {
        for (int i = 0; i < 4 * seconds; ++i) {
            Engine::FrameLoop::Step(0.25);
        }
    };
    Choose(Engine::Edition::ZR2024);
    const Reply reply = Pair();
    // Comes after pairing, because sending the code is itself recorded under "web" and would spoil
    // the count at the end.
    standIns.Command("forget");
    Connect(reply);
    playSeconds(8);
    standIns.Command("console send 4400000000");
    Settle();
    EXPECT_TRUE(Logged("Network message not managed. Type: PING"));
    Network::Disconnect(edition);

    Choose(Engine::Edition::ZR2025);
    Connect(reply);
    playSeconds(8);
    Network::Disconnect(edition);
    playSeconds(8);
    standIns.WaitFor("web", 2);
    EXPECT_TRUE(RunUntil([this] { return Network::GetLatency(edition) > 0.0f; }));
    // Both requests belong to the eight connected seconds of the 2025 edition; the 2024 edition
    // and the time after the disconnect add none.
    EXPECT_EQ(standIns.Received("web").size(), 2u);
}

TEST_F(ConsoleLink, SoundFromAnotherThreadNeverMixesWithTheMainThreadsMessages) {
    const Reply reply = Pair();
    // Runs until the end of the test, where the jthread's destructor asks it to stop and joins it.
    // It is therefore still at work while the client is destroyed below.
    std::jthread mixer([this](const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            AudioData block = RampBlock(0, 256);
            // The main thread may disconnect between this check and the send, so SendAudioData has
            // to cope with a link that has just gone.
            if (Network::ConnectionState(edition) == ConnectionState::Connected) {
                Network::SendAudioData(edition, block);
            }
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    });
    for (std::size_t round = 1; round <= 4; ++round) {
        Connect(reply);
        for (int i = 0; i < 100; ++i) {
            Network::SendPing(edition);
        }
        // Nothing is forgotten between rounds, so the totals grow: 100 pings after the first, 400
        // after the fourth.
        standIns.WaitFor("console.ping", 100 * round, &Pump);
        standIns.WaitFor("console.audio", round, &Pump);
        // The last round stays connected, so that the client is destroyed with a live link.
        if (round < 4) {
            Network::Disconnect(edition);
        }
    }
    Engine::DestroyImmediate(Client()->GetGameObject());
    Pump();
    EXPECT_EQ(Network::ConnectionState(edition), ConnectionState::NotInitialized);
    EXPECT_TRUE(standIns.Received("console.malformed").empty());
}

TEST_F(ConsoleLink, AConsoleThatClosesTheLinkIsNoticedAtOnce) {
    const Reply reply = Pair();
    WatchDisconnects();
    int expected = 0;
    for (const char* command : {"console kick", "console stop", "console kick"}) {
        // Needed in each round because "console stop" in the second leaves no console for the
        // third.
        standIns.Command("console start");
        Connect(reply);
        standIns.Command(command);
        ASSERT_TRUE(RunUntil([this] { return Network::ConnectionState(edition) == ConnectionState::Initialized; }));
        EXPECT_EQ(disconnects, ++expected);
    }
}

TEST_F(ConsoleLink, TheControllerIsHarmlessWithoutAClientWhichCannotDiscoverConsoles) {
    // Has to precede any call to Client(), which brings the client into being: without one this
    // does nothing, with one it throws, as the last line shows.
    Network::Discover(edition);
    Network::SendPing(edition);
    EXPECT_EQ(Network::ConnectionState(edition), ConnectionState::NotInitialized);
    EXPECT_EQ(Network::PairedConsole(edition), nullptr);

    Client()->WriteNet(Engine::NetLogLevel::Warning, "{0}",
                       {TitleStateDescription("Sing", -2, "game", TitleState::Focused).ToString()});
    // The title id is printed as 32 unsigned bits, so -2 becomes 0xFFFFFFFE.
    EXPECT_TRUE(
        Logged("Warning TitleStateDescription : [DisplayName:Sing|GameId:game|TitleId:0xFFFFFFFE|State:Focused]"));
    EXPECT_THROW(Network::Discover(edition), std::logic_error);
}

TEST_F(ConsoleLink, TheConsoleTakesFourPhones) {
    const auto address = Pair().Result.value();
    const auto config = Engine::DataAsset::CreateInstance<Quorvel::LiteNetNetworking::LiteNetClientConfig>();
    for (std::size_t count = 1; count <= 5; ++count) {
        const auto phone = Engine::GameObject::Create("Phone")->AddComponent<LiteNetGameClient::LiteNetClient>();
        phone->ConfigureEntity(*config);
        phone->Connect(address.gameLocalIp, address.gameLocalPort, address.code);
        // Requests pile up, so the newest record is this phone's, and the fifth finds the four
        // places taken.
        EXPECT_EQ(standIns.WaitFor("console.request", count).back().at("answer"), count <= 4 ? "accepted" : "full");
    }
}

}  // namespace
}  // namespace QBGame
