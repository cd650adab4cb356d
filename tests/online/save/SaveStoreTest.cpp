#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/object/Routine.h"
#include "engine/core/reflection/Json.h"
#include "game/save/CurrentSave.h"
#include "game/save/SaveGlobals.h"
#include "game/save/zr2024/SaveGlobals.h"
#include "online/save/GameSaveManagerApp.h"
#include "online/save/SaveOutcome.h"
#include "online/save/UnsentWrite.h"
#include "tests/online/facade/FacadeFixture.h"
#include "tests/support/standins/StandIns.h"

namespace Quorvel {
namespace {

// Must be the same in the link command and in the login, or the login would not find the linked
// account.
constexpr const char* c_PhoneDevice = "phone-5a0c";

/// The store of either edition against the stand-ins' backend, which holds the console's save of a lively account.
class SaveStore : public Testing::FacadeFixture, public testing::WithParamInterface<Engine::Edition> {
protected:
    void SetUp() override {
        const Engine::EditionScope scope(GetParam());
        PlayfabInstance& facade = MakeFacade(GetParam());
        // Empty until the answer comes, so a status of any value, even 0, ends the wait.
        std::optional<unsigned> status;
        facade.RetrieveServerConfig([&](unsigned answer) { status = answer; });
        ASSERT_TRUE(WaitUntilReal([&] { return status.has_value(); }));
        standIns.Command(std::string("backend link ") + c_PhoneDevice);
        Engine::Routines::Start(nullptr, facade.LoginPlayfabWithMobile(c_PhoneDevice, KeepLogins(), KeepErrors()));
        // Either list may take the answer, so a refused login ends the wait too; the next line
        // then fails the setup.
        ASSERT_TRUE(WaitUntilReal([&] { return logins.size() + errors.size() == 1; }));
        ASSERT_TRUE(facade.PlayfabLoggedIn());

        SaveOutcome& outcome = SaveOutcome::Of(GetParam());
        // The listeners are attached after the login, so the counters start at zero for the test's
        // own loads and writes.
        outcome.OnSaveLoaded.Subscribe(nullptr, [this] { ++unchangedLoads; });
        outcome.OnSaveRecoveryFailed.Subscribe(nullptr,
                                               [this](const std::string& reason) { failures.push_back(reason); });
        GameSaveManager::OnGameLoaded(GetParam()).Subscribe(nullptr, [this](LoadReturnCode) { ++changedLoads; });
        GameSaveManagerApp::OnAvatarSaved(GetParam()).Subscribe(nullptr, [this](bool ok) { writes.push_back(ok); });
    }

    // The cast is unchecked: it relies on the edition's instance being a GameSaveManagerApp.
    GameSaveManagerApp& Store() { return static_cast<GameSaveManagerApp&>(GameSaveManager::Instance(GetParam())); }
    SaveState State() const { return GameSaveManager::State(GetParam()); }
    std::string Edition() const { return Is2024() ? "2024" : "2025"; }
    bool Is2024() const { return GetParam() == Engine::Edition::ZR2024; }

    /// Loads and waits for its outcome.
    void LoadAndWait() {
        // Taken before Load, as an answer could arrive during the call. After one earlier load it
        // is 1, and the wait ends at 2.
        const std::size_t before = Outcomes();
        Store().Load();
        // A failed assertion leaves only this helper; the calling test goes on to its own checks.
        ASSERT_TRUE(WaitUntilReal([&] { return Outcomes() > before; }));
    }

    // A load adds to one of the three, so the sum tells that it ended, whichever way.
    std::size_t Outcomes() const { return unchangedLoads + changedLoads + failures.size(); }

    /// The writes that reached the backend, each as the keys it sent.
    std::vector<std::vector<std::string>> SentWrites() const {
        std::vector<std::vector<std::string>> sent;
        for (const auto& entry : standIns.Received("backend.call")) {
            if (entry.at("operation") != "UpdateUserData") {
                continue;
            }
            // Only the section names under Data are kept; the contents are checked through
            // Section.
            std::vector<std::string> keys;
            const Engine::Node body = Engine::Json::Parse(entry.at("body"));
            for (const auto& member : body["Data"].Members()) {
                keys.push_back(member.first);
            }
            sent.push_back(keys);
        }
        return sent;
    }

    // Asks the backend for its stored copy, so a check through it sees what arrived and not what
    // the phone holds.
    Engine::Node Section(const std::string& key) const {
        return Engine::Json::Parse(standIns.Command("backend get " + Edition() + " " + key));
    }

    // The backend's counterpart of LocalCoreNumber; the editions spell the header's members
    // differently.
    unsigned HeaderNumber(const std::string& key) const {
        const Engine::Node section = Section(key);
        return Is2024() ? section["Header"]["SaveNumber"].AsInt() : section["header"]["number"].AsInt();
    }

    std::uint32_t LocalCoreNumber() const {
        return Is2024() ? ZR2024::CurrentSave().saveCore.header.saveNumber : CurrentSave().saveCore.header.number;
    }

    void SetSection(const std::string& key, const Engine::Node& section) {
        // The single quotes hold the whole JSON text together as one value of the command.
        standIns.Command("backend set " + Edition() + " " + key + " '" + Engine::Json::Write(section, false) + "'");
    }

    Testing::StandIns standIns;
    int unchangedLoads = 0;
    int changedLoads = 0;
    std::vector<std::string> failures;
    std::vector<bool> writes;
};

TEST_P(SaveStore, WritesTheFourSectionsBackWithWhatTheConsoleKeeps) {
    // The console wrote a member that the phone's records do not know, deep inside the core section.
    Engine::Node core = Section("savecore");
    core.Set("console_only", Engine::Node::Map({{"story", Engine::Node::List({true, false})}}));
    if (!Is2024()) {
        // A number, a truth value and a text, so that a kind lost on the way through the phone
        // would show.
        core.Set("career_data", Engine::Node::Map({{"num_fans", 4200}, {"finished", true}, {"tour", "north"}}));
    }
    SetSection("savecore", core);
    // Read after SetSection, so these are the numbers the phone will load and count on from.
    const unsigned coreNumber = HeaderNumber("savecore");
    const unsigned writableNumber = HeaderNumber("savesharedwritable");

    LoadAndWait();
    ASSERT_TRUE(failures.empty()) << failures[0];
    EXPECT_TRUE(Store().LoadedPlayer().has_value());
    Store().Save();
    ASSERT_TRUE(WaitUntilReal([&] { return !writes.empty(); }));
    EXPECT_EQ(writes, std::vector<bool>{true});
    // A finished write moves the 2025 line to Saved, while the 2024 line stays at Saving.
    if (!Is2024()) {
        EXPECT_EQ(State(), SaveState::Saved);
        EXPECT_TRUE(GameSaveManager::IsLoaded(GetParam()));
    } else {
        EXPECT_EQ(State(), SaveState::Saving);
    }

    const std::vector<std::vector<std::string>> sent = SentWrites();
    ASSERT_EQ(sent.size(), 1U);
    // One call carries all four sections, and the song section is not among them.
    EXPECT_EQ(sent[0],
              (std::vector<std::string>{"saveavatars", "savecore", "savesharedreadable", "savesharedwritable"}));
    // One save raises each header by one: a section loaded as 7 is stored as 8.
    EXPECT_EQ(HeaderNumber("savecore"), coreNumber + 1);
    EXPECT_EQ(HeaderNumber("savesharedwritable"), writableNumber + 1);
    const Engine::Node written = Section("savecore");
    EXPECT_EQ(written["console_only"], core["console_only"]);
    if (!Is2024()) {
        EXPECT_EQ(written["career_data"]["num_fans"].AsInt(), 4200);
        EXPECT_TRUE(written["career_data"]["finished"].AsBool());
        EXPECT_EQ(written["career_data"]["tour"].AsText(), "north");
    }
}

TEST_P(SaveStore, TellsAChangedSaveFromAnUnchangedOne) {
    LoadAndWait();
    EXPECT_EQ(changedLoads, 1);  // the stand-in's save number is above the default 0
    // After a changed save the 2024 line is still Loading; an unchanged one brings it to Loaded
    // below.
    EXPECT_EQ(State(), Is2024() ? SaveState::Loading : SaveState::Loaded);
    LoadAndWait();
    EXPECT_EQ(unchangedLoads, 1);
    EXPECT_EQ(State(), SaveState::Loaded);

    // Raises the number on the backend, as a save from another device would, so the next load
    // counts as changed.
    standIns.Command("backend bump " + Edition());
    LoadAndWait();
    EXPECT_EQ(changedLoads, 2);
    EXPECT_EQ(LocalCoreNumber(), HeaderNumber("savecore"));
}

TEST_P(SaveStore, WritesNothingBeforeThePlayersSaveWasRead) {
    // The song list arrives first and saves; the save's own answer is still on its way.
    standIns.Command("delay GetUserData 1500");
    // The answer is held back for 1500 ms, so Save runs while the load is open.
    Store().Load();
    Store().Save();
    // No wait comes before this: the refusal is reported within Save itself.
    EXPECT_EQ(writes, std::vector<bool>{false});
    EXPECT_EQ(State(), SaveState::Saving);
    ASSERT_TRUE(WaitUntilReal([&] { return Outcomes() > 0; }));
    EXPECT_TRUE(SentWrites().empty());
    EXPECT_TRUE(Logged("the player's save is not loaded from the backend"));

    // The load has ended, so the same call is now accepted. The earlier false stays in the list,
    // which is why the wait is for two entries.
    Store().Save();
    ASSERT_TRUE(WaitUntilReal([&] { return writes.size() == 2; }));
    EXPECT_TRUE(writes[1]);
    EXPECT_EQ(SentWrites().size(), 1U);
}

TEST_P(SaveStore, AReplacedCoreIsNeverWrittenOverThePlayers) {
    LoadAndWait();
    // Choosing the other edition gives this one a new core section, as the edition clear does.
    if (Is2024()) {
        Store().SetSaveCore(ZR2024::SaveCore());
    } else {
        Store().SetSaveCore(SaveCore());
    }
    // The earlier load does not count for the new core: Save refuses at once and nothing reaches
    // the backend.
    Store().Save();
    EXPECT_EQ(writes, std::vector<bool>{false});
    EXPECT_TRUE(SentWrites().empty());
}

TEST_P(SaveStore, ARefusedWriteKeepsTheChangesForTheNextSave) {
    LoadAndWait();
    // The backend's number before the refusal, the base for both comparisons below.
    const unsigned stored = HeaderNumber("savecore");
    if (Is2024()) {
        ZR2024::CurrentSave().saveSharedReadable.oldRank = 77;
    } else {
        CurrentSave().saveSharedReadable.oldRank = 77;
    }
    // Spoils one write; the second Save goes through without a further command.
    standIns.Command("fail UpdateUserData 500");
    AllowErrors("UpdateUserData");
    Store().Save();
    ASSERT_TRUE(WaitUntilReal([&] { return !writes.empty(); }));
    EXPECT_EQ(writes, std::vector<bool>{false});
    EXPECT_EQ(State(), Is2024() ? SaveState::Saving : SaveState::Loaded);
    EXPECT_TRUE(Logged("[GameSave] SavePlayfab : UpdateUserData Error "));
    EXPECT_EQ(HeaderNumber("savecore"), stored);

    Store().Save();
    ASSERT_TRUE(WaitUntilReal([&] { return writes.size() == 2; }));
    EXPECT_TRUE(writes[1]);
    // The refused save had already stamped the header in memory. From 5 it went to 6, which never
    // arrived, and the next save sends 7.
    EXPECT_EQ(HeaderNumber("savecore"), stored + 2);
    const char* rank = Is2024() ? "OldRank" : "old_rank";
    // The rank was set before the refused write and not touched since, so it must have stayed in
    // memory.
    EXPECT_EQ(Section("savesharedreadable")[rank].AsInt(), 77);
}

/// The 2025 store alone keeps a refused write on the phone.
class SaveStore2025 : public SaveStore {};

TEST_P(SaveStore2025, AKeptRefusedWriteThatCannotBeReadIsSetAsideAndTheBackendsSaveIsRead) {
    // The kept copy names its player, so the test needs the real one for the copy to be considered
    // at all.
    const std::string player = PlayfabInstance::Instance(GetParam())->PlayfabID();
    ASSERT_FALSE(player.empty());
    // A copy of an earlier run, made on the save that the backend still holds, whose looks were cut short.
    UnsentWrite(UnsentWrite::DefaultFile())
        .Keep({player, HeaderNumber("savecore"), {{"saveavatars", "{\"avatarsData\":[{"}, {"savecore", "{}"}}});
    // Announced before the load, which logs this error while it reads the copy.
    ExpectError("saveavatars unreadable");
    LoadAndWait();
    ASSERT_TRUE(failures.empty()) << failures[0];
    EXPECT_EQ(Store().LoadedPlayer(), player);
    // The copy's savecore part is well formed, yet it is not taken either: one unreadable section
    // discards the copy as a whole.
    EXPECT_EQ(CurrentSave().saveCore.header.number, HeaderNumber("savecore")) << "the backend's own save is read";
    EXPECT_FALSE(std::filesystem::exists(UnsentWrite::DefaultFile()));
    // The damaged copy is kept under another name, out of the way of the next load.
    EXPECT_TRUE(std::filesystem::exists(UnsentWrite::DefaultFile().string() + ".damaged"));
    EXPECT_TRUE(SentWrites().empty()) << "nothing of the copy is sent";
}

// The backend reads the save before it takes the write that was sent first: that answer would undo the write in
// memory, and the next write would undo it on the backend.
TEST_P(SaveStore, AReadThatMayPredateAWriteIsAskedAgainOnceTheWriteIsAnswered) {
    LoadAndWait();
    // Returns a reference, so the test can both set and read the rank in the edition's own record.
    const auto oldRank = [this]() -> std::int32_t& {
        return Is2024() ? ZR2024::CurrentSave().saveSharedReadable.oldRank : CurrentSave().saveSharedReadable.oldRank;
    };
    oldRank() = 55;
    // Holds the write open long enough for the load to be asked meanwhile.
    standIns.Command("delay UpdateUserData 1500");
    Store().Save();
    const std::size_t before = Outcomes();
    Store().Load();
    ASSERT_TRUE(WaitUntilReal([&] { return Outcomes() > before; }));

    EXPECT_EQ(writes, std::vector<bool>{true}) << "the outcome comes after the write's answer";
    EXPECT_EQ(oldRank(), 55) << "the read does not undo the write";
    // The first load gave the 1. The load after the write finds the phone's own number and counts
    // as unchanged.
    EXPECT_EQ(changedLoads, 1) << "the phone's own write is no other device's save";
    EXPECT_EQ(unchangedLoads, 1);
    EXPECT_TRUE(Logged("The save read may predate a write of this phone; it is read again"));
    const char* rank = Is2024() ? "OldRank" : "old_rank";
    EXPECT_EQ(Section("savesharedreadable")[rank].AsInt(), 55);
}

// Two writes of the whole save in flight at once may land in either order, and the older one would stay on the
// backend: the second goes once the first is answered.
TEST_P(SaveStore, ASecondWriteWaitsForTheFirstSoThatTheNewerLandsLast) {
    LoadAndWait();
    const auto oldRank = [this]() -> std::int32_t& {
        return Is2024() ? ZR2024::CurrentSave().saveSharedReadable.oldRank : CurrentSave().saveSharedReadable.oldRank;
    };
    oldRank() = 424242;
    // Names the first value and not the operation, so only the write carrying 424242 is slow. Sent
    // side by side, the second would land first and be overwritten.
    standIns.Command("delay 424242 1500");
    Store().Save();
    oldRank() = 515151;
    Store().Save();
    // Both answers are awaited; checking after the first would read the older rank.
    ASSERT_TRUE(WaitUntilReal([&] { return writes.size() == 2; }));

    EXPECT_EQ(writes, (std::vector<bool>{true, true}));
    const char* rank = Is2024() ? "OldRank" : "old_rank";
    EXPECT_EQ(Section("savesharedreadable")[rank].AsInt(), 515151) << "the newer write is the one kept";
}

TEST_P(SaveStore, ASignedOutSaveStampsTheHeadersAndTellsItWasNotSent) {
    LoadAndWait();
    const std::uint32_t before = LocalCoreNumber();
    // Signs out after the load, so the save was read and only the connection is missing.
    Facade().Logout();
    Store().Save();
    Store().Save();
    // Each unsent save still raises the number: from 7 the two calls lead to 9.
    EXPECT_EQ(LocalCoreNumber(), before + 2);
    EXPECT_EQ(writes, (std::vector<bool>{false, false}));
    EXPECT_EQ(State(), SaveState::Saving);
    EXPECT_TRUE(SentWrites().empty());
}

TEST_P(SaveStore, AMissingOrUnreadableSectionFailsTheLoadByNameAndChangesNothing) {
    const std::string songs = Is2024() ? "savesongs" : "savesongs3";
    const std::string original = standIns.Command("backend get " + Edition() + " " + songs);
    // One spoiler removes the section, the other leaves JSON that is cut off in the middle.
    const std::vector<std::string> spoilers{"backend remove " + Edition() + " " + songs,
                                            "backend set " + Edition() + " " + songs + " '{\"cut\": [1, 2'"};
    // Makes the backend's save newer, so a load that wrongly took part of it would change the
    // local number.
    standIns.Command("backend bump " + Edition());
    for (const std::string& spoil : spoilers) {
        SCOPED_TRACE(spoil);
        standIns.Command(spoil);
        // Emptied for each round, so that the size of 1 below belongs to this load alone.
        failures.clear();
        const std::uint32_t before = LocalCoreNumber();
        LoadAndWait();
        ASSERT_EQ(failures.size(), 1U);
        EXPECT_EQ(changedLoads + unchangedLoads, 0);
        // Compares two truth values: the 2025 reason must name the section and the 2024 one must
        // not.
        EXPECT_EQ(failures[0].find(songs) != std::string::npos, !Is2024());  // the 2024 line gives no reason
        EXPECT_TRUE(Logged(songs + " key"));
        EXPECT_EQ(LocalCoreNumber(), before);
        if (!Is2024()) {
            EXPECT_EQ(State(), SaveState::NotLoaded);
        }
        // After a failed load the phone holds no save of the player, so writing would replace the
        // real one.
        Store().Save();
        EXPECT_TRUE(SentWrites().empty());
        // Puts the intact section back, so the next spoiler is the only damage in its round.
        standIns.Command("backend set " + Edition() + " " + songs + " '" + original + "'");
    }
}

TEST_P(SaveStore, ALoadWhileSignedOutReportsIt) {
    Facade().Logout();
    bool connectAsked = false;
    // Set before Load, which calls it directly in the 2024 line.
    SaveOutcome::Of(GetParam()).GetPlayfabSave = [&] { connectAsked = true; };
    Store().Load();
    // Both editions stay at Loading, even though 2025 reports a failure and 2024 only asks for a
    // connection.
    EXPECT_EQ(State(), SaveState::Loading);
    if (Is2024()) {
        EXPECT_TRUE(connectAsked);
        EXPECT_TRUE(failures.empty());
    } else {
        EXPECT_FALSE(connectAsked);
        EXPECT_EQ(failures, std::vector<std::string>{"Not logged to playfab"});
    }
}

// Runs each SaveStore test once per edition and puts the edition's name into the test's name.
INSTANTIATE_TEST_SUITE_P(BothEditions, SaveStore, testing::Values(Engine::Edition::ZR2025, Engine::Edition::ZR2024),
                         [](const auto& info) { return std::string(Engine::EditionName(info.param)); });
// A suite of its own: it inherits the setup and helpers, but the tests of SaveStore are not run
// again under it.
INSTANTIATE_TEST_SUITE_P(Only2025, SaveStore2025, testing::Values(Engine::Edition::ZR2025),
                         [](const auto& info) { return std::string(Engine::EditionName(info.param)); });

}  // namespace
}  // namespace Quorvel
