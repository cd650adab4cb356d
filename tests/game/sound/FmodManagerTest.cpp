#include "game/sound/manager/FmodManager.h"

#include "engine/audio/events/EventInstance.h"
#include "engine/audio/mixer/ChannelGroup.h"
#include "game/sound/manager/zr2024/FmodManager.h"
#include "tests/game/sound/SoundFixture.h"

namespace Testing {
namespace {

using Quorvel::FmodManager;
using Quorvel::Language;

class FmodManagerTest : public SoundFixture {
public:
    FmodManagerTest() {
        for (const char* bank : {"VO_en", "VO_fr", "VO_de", "VO_French"}) {
            WriteFile(std::string("Sounds/Banks/") + bank + ".yaml",
                      "type: SoundBank\nloadAtStart: false\nevents: []\n");
        }
    }

    static bool Loaded(const std::string& bank) { return FmodManager::StudioSystem().HasBankLoaded(bank); }
};

TEST_F(FmodManagerTest, InitRegistersAndLogsThePlainVersionNumber) {
    EXPECT_EQ(FmodManager::Instance(), Manager.Get());
    EXPECT_TRUE(Logged("FMOD StudioSystem CoreSystem ver 10000"));
    EXPECT_EQ(Manager->MicChannelGroup()->Name(), "mics");
    EXPECT_EQ(Manager->SongChannelGroup()->Name(), "song");

    Manager->PauseIngameSound(true);
    EXPECT_TRUE(Manager->MicChannelGroup()->Paused());
    EXPECT_TRUE(Manager->SongChannelGroup()->Paused());
}

TEST_F(FmodManagerTest, PlaysOneShotsAndIgnoresEmptyOnes) {
    Manager->PlaySound(Engine::Audio::EventReference());
    Manager->PlaySound(std::string());
    EXPECT_TRUE(FmodManager::StudioSystem().Instances().empty());
    EXPECT_TRUE(Errors().empty());

    Manager->PlaySound(Engine::Audio::EventReference::Parse("event:/UI/Beep"));
    EXPECT_NEAR(Hear(440), 0.4f, 0.01f);
    Manager->PlaySound(std::string("event:/UI/Beep"));
    EXPECT_EQ(FmodManager::StudioSystem().Instances().size(), 2u);
}

TEST_F(FmodManagerTest, ChoosesTheCareerBankByLanguageAndKeepsItUntilUnloaded) {
    struct Case {
        std::vector<std::string> banks;
        Language language;
        std::string loaded;
    };
    // With no match the first entry serves; the test is containment, so "French" answers for "en".
    const std::vector<Case> cases = {
        {{"VO_en", "VO_fr"}, Language::Fr, "VO_fr"},
        {{"VO_en", "VO_de"}, Language::Fr, "VO_en"},
        {{"VO_French", "VO_en"}, Language::En, "VO_French"},
    };
    for (const Case& each : cases) {
        Manager->CareerVOBanks = each.banks;
        Manager->LoadCareerVoBank(each.language);
        EXPECT_EQ(Manager->CurrentCareerLoadedBank(), each.loaded);
        EXPECT_TRUE(Loaded(each.loaded));
        EXPECT_TRUE(Logged("[Fmod] LoadCareerBank : " + each.loaded));
        Manager->UnloadCareerVoBank();
        EXPECT_FALSE(Loaded(each.loaded));
        EXPECT_TRUE(Logged("[Fmod] UnloadCareerBank : " + each.loaded));
    }

    Manager->CareerVOBanks = {"VO_fr", "VO_de"};
    Manager->LoadCareerVoBank(Language::Fr);
    Manager->LoadCareerVoBank(Language::De);
    EXPECT_FALSE(Loaded("VO_de"));
    Manager->UnloadCareerVoBank();
    Manager->LoadCareerVoBank(Language::De);
    EXPECT_TRUE(Loaded("VO_de"));
}

TEST_F(FmodManagerTest, AFailedBankLoadIsLoggedAndKeepsTheName) {
    Manager->CareerVOBanks = {"VO_Missing"};
    Manager->LoadCareerVoBank(Language::En);
    EXPECT_EQ(Manager->CurrentCareerLoadedBank(), "VO_Missing");
    EXPECT_EQ(Errors().size(), 1u);
}

TEST_F(FmodManagerTest, The2024ManagerStaysUnsetUntilItIsInitialised) {
    EXPECT_EQ(Quorvel::ZR2024::FmodManager::Instance(), nullptr);
    const auto legacy = Engine::GameObject::Create("Legacy")->AddComponent<Quorvel::ZR2024::FmodManager>();
    legacy->Banks = {"VO_en", "VO_fr"};
    Engine::Routines::Start(legacy.Get(), legacy->LoadBanksAsync());
    EXPECT_TRUE(Loaded("VO_en"));
    EXPECT_TRUE(Loaded("VO_fr"));
    legacy->UnloadBanks();
    EXPECT_FALSE(Loaded("VO_fr"));
    legacy->InitQv();
    EXPECT_EQ(Quorvel::ZR2024::FmodManager::Instance(), legacy.Get());
    EXPECT_EQ(FmodManager::Instance(), Manager.Get());
}

}  // namespace
}  // namespace Testing
