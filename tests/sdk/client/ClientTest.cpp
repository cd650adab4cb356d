/*
 * Covers the client's life without a sign-in: registering and disposing components, background
 * updates, shared states, channels, error texts and the platform table. Small components defined
 * here record or fail what the client asks of them, and the tests read the outcome from the shared
 * event list, from the log or from the error. Several tests build a StateResolver or a
 * ChannelManager on their own, to fix rules that would be hard to see through the client. A
 * recurring theme is that one failing part must not stop the others or lose what was already
 * stored.
 */
#include "sdk/auth/EnginePlatform.h"
#include "sdk/core/channels/ChannelManager.h"
#include "sdk/core/channels/KavrinEngineChannel.h"
#include "sdk/core/client/KavrinSdk.h"
#include "sdk/core/helpers/ABackgroundUpdate.h"
#include "sdk/core/helpers/ExceptionText.h"
#include "tests/support/sdk/SdkFixture.h"

namespace {

using Kavrin::KavrinSdk;
using Kavrin::OnlineState;
using Kavrin::SdkState;
using Kavrin::Task;

// One list for all Noting types, since each Priority is a class of its own. It outlives a single
// test, so the fixture's constructor empties it.
std::vector<std::string>& Events() {
    static std::vector<std::string> s_Events;
    return s_Events;
}

/// A component that notes what is done to it.
template <int Priority>
class Noting : public Kavrin::IKavrinSdkComponent {
public:
    Task<void> Register(const Kavrin::ComponentContext&) override {
        Events().push_back("register " + std::to_string(Priority));
        co_return;
    }
    int GetDisposePriority() const override { return Priority; }
    Task<void> Unregister() override {
        Events().push_back("unregister " + std::to_string(Priority));
        // Noted before it throws, so the event list shows that the attempt was made. As this is a
        // coroutine, the error travels in the task and appears when that is awaited.
        if (Priority == 7) {
            throw std::runtime_error("cannot let go");
        }
        co_return;
    }
};

class Failing : public Kavrin::IKavrinSdkComponent {
public:
    // There is no co_return, so this is a plain function that throws at the call itself, before a
    // task exists. Registration has to turn that into its own error as well.
    Task<void> Register(const Kavrin::ComponentContext&) override { throw std::runtime_error("no"); }
    int GetDisposePriority() const override { return 0; }
    Task<void> Unregister() override { return Kavrin::CompletedTask(); }
};

/// Background work that fails every time.
class Broken : public Kavrin::ABackgroundUpdate, public Kavrin::IKavrinSdkComponent {
public:
    Task<void> Register(const Kavrin::ComponentContext&) override { return Kavrin::CompletedTask(); }
    int GetDisposePriority() const override { return 0; }
    Task<void> Unregister() override { return Kavrin::CompletedTask(); }
    int runs = 0;

protected:
    bool IsBackgroundUpdateReady() override { return true; }
    Task<void> BackgroundUpdate() override {
        // Counted before the throw, so runs tells how often the client reached this component even
        // though no run succeeds.
        ++runs;
        throw std::runtime_error("broken");
    }
};

/// A host logger that fails on error lines.
class Throwing : public Kavrin::IKavrinSdkLogger {
public:
    void Log(Kavrin::KavrinLogType type, const std::string&, const std::string&,
             const std::vector<Kavrin::LogArgument>&) override {
        // Other line types are accepted, so the client can be built and can register components;
        // only reporting a failure fails.
        if (type == Kavrin::KavrinLogType::Error) {
            throw std::runtime_error("the host's log is full");
        }
    }
};

class Client : public Testing::SdkFixture {
protected:
    Client() { Events().clear(); }

    // The settings name no environment address, and these tests make no sign-in. With manual set,
    // components have to be registered before Call can return them.
    std::unique_ptr<KavrinSdk> Offline(bool manual = false) {
        auto settings = std::make_shared<Kavrin::KavrinSdkSettings>();
        settings->ManualComponentsHandling = manual;
        return std::make_unique<KavrinSdk>(settings, Log);
    }
};

TEST_F(Client, StartsOfflineWithTheBuiltInDispatcher) {
    auto settings = std::make_shared<Kavrin::KavrinSdkSettings>();
    // An address of blanks only counts as missing, so the built-in one is used.
    settings->EnvironmentAddress = "  ";
    settings->TitleId = "zr";
    const KavrinSdk client(settings, Log);
    EXPECT_EQ(client.State(), OnlineState::Offline);
    EXPECT_FALSE(client.IsNetworkSuspended());
    // Changed after construction to show that the client took its own copy of the title:
    // ClientInfo still says "zr".
    settings->TitleId = "changed";
    auto info = client.States()->CreateLinkedObserver<Kavrin::ClientInfo>()->State();
    EXPECT_EQ(info->EnvironmentAddress, "https://127.0.0.1:11702");
    EXPECT_EQ(info->TitleId, "zr");
    ASSERT_EQ(Log->Lines().size(), 1u);
    EXPECT_EQ(Log->Lines()[0].Text, "Kavrin SDK version 5.1.0.1-ms23.3.4 initialized");
    EXPECT_THROW(KavrinSdk(nullptr), std::invalid_argument);
}

TEST_F(Client, RegistersComponentsAutomaticallyOrOnRequest) {
    auto automatic = Offline();
    const auto first = automatic->Call<Noting<1>>();
    // Call creates a component on first use and afterwards returns the same instance. With
    // automatic handling an explicit registration does so too, hence a single event.
    EXPECT_EQ(automatic->Call<Noting<1>>(), first);
    EXPECT_EQ(Await(automatic->RegisterComponent<Noting<1>>()), first);
    EXPECT_EQ(Events().size(), 1u);
    // Removing a component that was never registered passes quietly here, while the manual client
    // below answers with 103.
    Await(automatic->UnregisterComponent<Noting<2>>());

    auto manual = Offline(true);
    // Catches only the SDK's exception; another type leaves the helper and fails the test. The
    // action runs inside the try block, so errors raised by Await are caught too.
    const auto expectCode = [&](auto&& action, int code, const std::string& message) {
        try {
            action();
            ADD_FAILURE() << "no error for " << message;
        } catch (const Kavrin::KavrinSdkException& error) {
            EXPECT_EQ(error.ErrorCode(), code);
            EXPECT_EQ(std::string(error.what()), message);
        }
    };
    expectCode([&] { manual->Call<Noting<1>>(); }, 123,
               "Component 'Noting<1>' isn't registered. Register it manually or enable auto registration in SDK "
               "settings.");
    Await(manual->RegisterComponent<Noting<1>>());
    // A duplicate is an error only under manual handling. It shares code 123 with the missing
    // component above, so only the message tells them apart.
    expectCode([&] { Await(manual->RegisterComponent<Noting<1>>()); }, 123,
               "Component 'Noting<1>' is already registered");
    expectCode([&] { Await(manual->UnregisterComponent<Noting<2>>()); }, 103, "Component 'Noting<2>' isn't registered");

    const auto failed = AwaitError(manual->RegisterComponent<Failing>());
    EXPECT_EQ(CodeOf(failed), 103);
    EXPECT_EQ(MessageOf(failed), "Failed to register 'Failing' component, check inner exception for more info");
    // A component whose registration failed must not stay behind as registered.
    EXPECT_FALSE(manual->IsComponentRegistered<Failing>());
}

TEST_F(Client, MakesNoSecondInstanceForARegisterMessage) {
    auto client = Offline();
    const auto first = client->Call<Noting<1>>();
    Kavrin::ComponentMessage message;
    // Three entries, three outcomes: the first type is already present and is left alone, the
    // empty type is passed over, and the third is created. The events are therefore exactly one
    // registration each for 1 and 2.
    message.Args = std::vector{Kavrin::ComponentType::Of<Noting<1>>(), Kavrin::ComponentType{},
                               Kavrin::ComponentType::Of<Noting<2>>()};
    Await(client->Messager()->BroadcastMessage(message));
    EXPECT_EQ(client->Call<Noting<1>>(), first);
    EXPECT_EQ(Events(), (std::vector<std::string>{"register 1", "register 2"}));
}

TEST_F(Client, DisposesByPriorityAndGoesOnPastAFailure) {
    auto client = Offline();
    // Registered in mixed order on purpose. Disposal goes by ascending priority, 0, 7, 240, 255,
    // and the failure of 7 is logged once without keeping 240 and 255 from their turn.
    client->Call<Noting<255>>();
    client->Call<Noting<0>>();
    client->Call<Noting<7>>();
    client->Call<Noting<240>>();
    Await(client->DisposeAsync());
    EXPECT_EQ(Events(), (std::vector<std::string>{"register 255", "register 0", "register 7", "register 240",
                                                  "unregister 0", "unregister 7", "unregister 240", "unregister 255"}));
    EXPECT_EQ(Log->In("SDK/Error/KavrinSdk").size(), 1u);
    EXPECT_EQ(Log->Lines().back().Text, "SDK client disposed");
    EXPECT_THROW(client->AddEndpoint("x", Kavrin::Uri::Parse("https://h")), Kavrin::ObjectDisposedError);
    EXPECT_THROW(client->IsComponentRegistered<Noting<0>>(), Kavrin::ObjectDisposedError);
    // After disposal, the calls above throw, but a second DisposeAsync and an Update complete
    // without a new log line.
    const auto lines = Log->Lines().size();
    Await(client->DisposeAsync());
    Await(client->Update());
    EXPECT_EQ(Log->Lines().size(), lines);
}

TEST_F(Client, RunsLaterPassesAfterOneEndedWithAnError) {
    auto settings = std::make_shared<Kavrin::KavrinSdkSettings>();
    KavrinSdk client(settings, std::make_shared<Throwing>());
    const auto broken = client.Call<Broken>();
    // The component fails, the client tries to log that, and the logger fails too, so the error
    // leaves Update. The second pass must still reach the component, so the first may not leave
    // the client marked as busy.
    EXPECT_TRUE(AwaitError(client.Update()));
    EXPECT_TRUE(AwaitError(client.Update()));
    EXPECT_EQ(broken->runs, 2);
}

TEST_F(Client, LogsAFailedUpdateAndGoesOn) {
    auto client = Offline();
    const auto broken = client->Call<Broken>();
    // With a working logger the same failure stays inside: Update completes and the error is
    // written under the component's name.
    Await(client->Update());
    const auto lines = Log->In("SDK/Error/KavrinSdk/Update/Broken");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].Text.find("[0]: broken"), std::string::npos);
}

TEST_F(Client, SuspendsWithoutGoingOffline) {
    auto client = Offline();
    auto state = client->States()->CreateLinkedObserver<SdkState>();
    // Puts the client online without a server, by writing the shared state through a linked
    // observer. Subscribing comes afterwards, so the list holds only the change caused by
    // suspending.
    state->Update(std::make_shared<SdkState>(OnlineState::Online, false));
    std::vector<bool> suspensions;
    client->OnStateChanged.Subscribe(nullptr, [&](const SdkState& now) { suspensions.push_back(now.Suspended); });
    client->DisableNetworkInBackground(true);
    EXPECT_EQ(client->State(), OnlineState::Online);
    EXPECT_TRUE(client->IsNetworkSuspended());
    EXPECT_EQ(suspensions, std::vector<bool>{true});
    // Only the suspended flag changed, so the line names the same online state twice.
    EXPECT_EQ(Log->Lines().back().Text, "State change: Online -> Online");
}

TEST_F(Client, SharesStatesByReference) {
    Kavrin::StateResolver states;
    states.Register(std::make_shared<SdkState>(OnlineState::Offline, false));
    try {
        states.Register(std::make_shared<SdkState>(OnlineState::Online, false));
        ADD_FAILURE();
    } catch (const Kavrin::KavrinSdkException& error) {
        EXPECT_EQ(error.ErrorCode(), 103);
        EXPECT_EQ(std::string(error.what()), "State with type 'SdkState' is already registered");
    }
    // Linking to a type that nobody registered creates its entry with a null value. That is why
    // Register for the same type throws afterwards.
    auto first = states.CreateLinkedObserver<Kavrin::UserContextWrapper>();
    auto second = states.CreateLinkedObserver<Kavrin::UserContextWrapper>();
    EXPECT_EQ(first->State(), nullptr);
    EXPECT_THROW(states.Register(std::make_shared<Kavrin::UserContextWrapper>()), Kavrin::KavrinSdkException);

    std::vector<std::string> calls;
    first->OnStateUpdate.Subscribe(nullptr, [&](auto& old, auto&) { calls.push_back(old ? "first again" : "first"); });
    second->OnStateUpdate.Subscribe(nullptr, [&](auto&, auto& now) { calls.push_back(now ? "second" : "none"); });
    const auto value = std::make_shared<Kavrin::UserContextWrapper>();
    first->Update(value);
    // Setting the same value again still notifies both observers. In the first round the old value
    // is null, giving "first"; in the second it is set, giving "first again".
    first->Update(value);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "first again", "second"}));
    EXPECT_EQ(second->State(), value);
    // A detached observer keeps the last value it saw and no longer follows the others.
    second->Detach();
    first->Update(nullptr);
    EXPECT_EQ(second->State(), value);
}

TEST_F(Client, KeysChannelsByHostAndActualPort) {
    int made = 0;
    auto shared = std::make_shared<Kavrin::ChannelManager>(
        [&](const Kavrin::ChannelCreationData& data) {
            ++made;
            return std::make_shared<Kavrin::KavrinEngineChannel>(data);
        },
        Log);
    Kavrin::ChannelManager& channels = *shared;
    // Set before a channel exists; channels created later must still receive it, as the caller's
    // token shows below.
    channels.UpdateToken("early");
    // Four calls make two channels. "Shared" names no port, so the https default of 443 applies
    // and it joins the channel of "Secure". "Plain" has the same host but port 80 and gets its
    // own. The second "Secure" is ignored, because a service keeps its first endpoint.
    channels.AddEndpoint("Secure", Kavrin::Uri::Parse("https://h:443"));
    channels.AddEndpoint("Plain", Kavrin::Uri::Parse("http://h:80"));
    channels.AddEndpoint("Shared", Kavrin::Uri::Parse("https://h"));
    channels.AddEndpoint("Secure", Kavrin::Uri::Parse("https://elsewhere:1"));
    EXPECT_EQ(made, 2);
    EXPECT_NE(channels.TryGetChannel("Secure"), channels.TryGetChannel("Plain"));
    EXPECT_EQ(channels.TryGetChannel("Secure"), channels.TryGetChannel("Shared"));
    EXPECT_EQ(channels.TryGetEndpoint("Secure"), "h");
    EXPECT_EQ(channels.TryGetChannel("Secure")->GetInfo().Address, "h");
    EXPECT_TRUE(channels.TryGetChannel("Secure")->GetInfo().IsSecure);
    EXPECT_FALSE(channels.TryGetChannel("Plain")->GetInfo().IsSecure);
    const auto caller =
        std::static_pointer_cast<Kavrin::KavrinEngineCaller>(channels.TryGetChannel("Plain")->GetInvoker());
    EXPECT_EQ(caller->Token(), "early");
    EXPECT_EQ(caller->BaseUri().ToString(), "http://h/");
    EXPECT_EQ(channels.TryGetChannel("Unknown"), nullptr);

    // Where the channel manager answers null for an unknown service, the connection manager
    // throws, with code 121.
    Kavrin::ConnectionManager connections(shared);
    try {
        connections.GetChannel("Unknown");
        ADD_FAILURE();
    } catch (const Kavrin::KavrinSdkException& error) {
        EXPECT_EQ(error.ErrorCode(), 121);
        EXPECT_EQ(std::string(error.what()), "Failed to get channel for Unknown");
    }
}

TEST_F(Client, FlattensAnErrorChain) {
    const auto inner = std::make_exception_ptr(std::runtime_error("socket closed"));
    // The inner error is numbered after the outer one, so the text reads from the outermost
    // failure to its cause. The extra argument, 7, comes first on a line of its own, and the stack
    // trace entries are empty here.
    const auto outer = std::make_exception_ptr(Kavrin::KavrinSdkException(103, "call failed", inner));
    const std::string text = Kavrin::ExceptionText::ErrorMessage(outer, {7});
    EXPECT_EQ(text,
              "7\n[Source]: Kavrin\n[0]: call failed\n[StackTrace-0]: \n[1]: socket closed\n[StackTrace-1]: \n\n");
}

/// A channel whose shutdown fails.
class Stuck : public Kavrin::KavrinEngineChannel {
public:
    using KavrinEngineChannel::KavrinEngineChannel;
    Task<void> Shutdown() override {
        throw std::runtime_error("stuck");
        // Never reached, but its presence makes the function a coroutine, so the error is raised
        // when the task is awaited and not at the call.
        co_return;
    }
};

TEST_F(Client, ChannelsOutliveAFailedCreationAndAFailedShutdown) {
    Kavrin::ChannelManager channels(
        [](const Kavrin::ChannelCreationData& data) -> std::shared_ptr<Kavrin::IKavrinSdkChannel> {
            if (data.Address.Host() == "broken") {
                throw std::runtime_error("no channel");
            }
            return std::make_shared<Stuck>(data);
        },
        Log);
    try {
        channels.AddEndpoint("Lost", Kavrin::Uri::Parse("https://broken:1"));
        ADD_FAILURE();
    } catch (const Kavrin::KavrinSdkException& error) {
        EXPECT_EQ(error.ErrorCode(), 103);
        EXPECT_EQ(std::string(error.what()), "Failed to add endpoint for Lost.");
    }
    // The service keeps its first endpoint, which has no channel.
    channels.AddEndpoint("Lost", Kavrin::Uri::Parse("https://h:1"));
    EXPECT_EQ(channels.TryGetChannel("Lost"), nullptr);

    // Same address as the ignored second "Lost" endpoint. This service is new, so it does get a
    // channel, and one failed creation does not block later ones.
    channels.AddEndpoint("Kept", Kavrin::Uri::Parse("https://h:1"));
    const auto kept = channels.TryGetChannel("Kept");
    ASSERT_NE(kept, nullptr);
    // Completes although the channel's shutdown throws: the failure becomes a single log line and
    // the channel stays available.
    Await(channels.ShutdownChannels());
    const auto errors = Log->In("SDK/Error/ChannelManager");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].Text, "Channels shutdown failure.");
    EXPECT_EQ(channels.TryGetChannel("Kept"), kept);
}

TEST_F(Client, ANotificationThatLinksAnotherObserverStopsAndKeepsTheValue) {
    Kavrin::StateResolver states;
    auto first = states.CreateLinkedObserver<Kavrin::UserContextWrapper>();
    auto second = states.CreateLinkedObserver<Kavrin::UserContextWrapper>();
    std::unique_ptr<Kavrin::StateObserver<Kavrin::UserContextWrapper>> late;
    // Links a further observer while the notification is still going round the existing ones,
    // which changes the set being walked.
    first->OnStateUpdate.Subscribe(
        nullptr, [&](auto&, auto&) { late = states.CreateLinkedObserver<Kavrin::UserContextWrapper>(); });
    const auto value = std::make_shared<Kavrin::UserContextWrapper>();
    // The value is stored before observers are told, so first keeps it and late starts with it.
    // The round stops at the error, before second is reached, so that one still holds null.
    EXPECT_THROW(first->Update(value), std::logic_error);
    EXPECT_EQ(first->State(), value);
    EXPECT_EQ(second->State(), nullptr);
    EXPECT_EQ(late->State(), value);
}

TEST_F(Client, NamesTheBuildPlatformOfEachEngineNumber) {
    namespace Build = Kavrin::Global::Api::Auth::BuildPlatformValues;
    // Several engine numbers may share a platform: 27 and 37 both give Durango. The last row holds
    // numbers without a platform, among them a negative and a very large one, which must give
    // Unknown and not an error.
    const std::vector<std::pair<std::vector<int>, Kavrin::Global::Api::Auth::BuildPlatform>> table = {
        {{2, 5, 7, 44}, Build::Win64}, {{11}, Build::Android},  {{27, 37}, Build::Durango},
        {{8}, Build::Darwinarm64},     {{1}, Build::Darwinx64}, {{13, 16, 43}, Build::Linux64},
        {{25}, Build::Orbis},          {{38}, Build::Prospero}, {{36}, Build::Scarlett},
        {{34}, Build::Stadia},         {{32}, Build::Switch},   {{0, 17, -1, 9999}, Build::Unknown},
    };
    for (const auto& [numbers, platform] : table) {
        for (const int number : numbers) {
            EXPECT_EQ(Kavrin::EnginePlatform::Resolve(number), platform) << number;
        }
    }
}

}  // namespace
