#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>

#include "app/edition/GameManagerApp.h"
#include "app/game/GameAppState.h"
#include "app/ui/BlackFader.h"
#include "avatar/customization/zr2024/AvatarCustomization.h"
#include "avatar/manager/AvatarManagerBase.h"
#include "avatar/manager/zr2024/AvatarManagerBase.h"
#include "avatar/model/zr2024/AvatarSavedData.h"
#include "avatar/profiles/zr2024/ProfileManager.h"
#include "engine/content/Assets.h"
#include "engine/core/object/Object.h"
#include "engine/graphics/materials/Material.h"
#include "engine/graphics/meshes/Mesh.h"
#include "engine/graphics/textures/RenderTexture.h"
#include "engine/graphics/textures/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "game/save/CurrentSave.h"
#include "game/save/zr2024/SaveGlobals.h"
#include "game/save/zr2024/SharedRecords.h"
#include "tests/support/shell/ShellFixture.h"

namespace Quorvel {
namespace {

/// Everything of the graphics that is alive, whoever holds it.
struct GraphicsCounts {
    int textures = 0;
    int renderTextures = 0;
    int materials = 0;
    int meshes = 0;

    bool operator==(const GraphicsCounts&) const = default;
};

std::ostream& operator<<(std::ostream& out, const GraphicsCounts& counts) {
    return out << counts.textures << " textures, " << counts.renderTextures << " render textures, " << counts.materials
               << " materials, " << counts.meshes << " meshes";
}

/// The whole app, switched from one edition to the other on the chooser and back.
class EditionSwitch : public Testing::ShellFixture {
protected:
    static GraphicsCounts Count() {
        GraphicsCounts counts;
        for (const Engine::Ref<Engine::Object>& object : Engine::ObjectStore::All()) {
            counts.textures += object.As<Engine::Texture2D>() ? 1 : 0;
            counts.renderTextures += object.As<Engine::RenderTexture>() ? 1 : 0;
            counts.materials += object.As<Engine::Material>() ? 1 : 0;
            counts.meshes += object.As<Engine::Mesh>() ? 1 : 0;
        }
        return counts;
    }

    /// Starts the app on the 2025 edition, past the question that a first start may ask.
    void StartOn2025() {
        StartApp(Engine::Edition::ZR2025);
        Wait(1.0);
        if (IsShown("PopUpText")) {
            Tap("CancelButton");
            Wait(0.5);
        }
    }

    /// Waits until the edition's avatar manager has photographed the save's looks, then lets the unused go.
    void Settle(Engine::Edition edition) {
        Rest(edition);
        Engine::Assets::UnloadUnused();
        Step(2);
    }

    /// Waits until the edition's avatar manager has photographed the save's looks, and a while longer.
    void Rest(Engine::Edition edition) {
        const auto pictured = [edition] {
            if (edition == Engine::Edition::ZR2025) {
                const AvatarManagerBase* manager = AvatarManagerBase::Instance();
                return manager != nullptr && manager->QueuedScreenshots() == 0 && !manager->IsTakingScreenshot();
            }
            const ZR2024::AvatarManagerBase* manager = ZR2024::AvatarManagerBase::Instance();
            return manager != nullptr && manager->QueuedScreenshots() == 0 && !manager->IsTakingScreenshot();
        };
        ASSERT_TRUE(WaitUntil(pictured, 5.0));
        Wait(1.5);
    }

    /// The living objects whose type belongs to the 2024 line, by type.
    static std::map<std::string, int> Census2024() {
        std::map<std::string, int> counts;
        for (const Engine::Ref<Engine::Object>& object : Engine::ObjectStore::All()) {
            const std::string type = object->GetType().FullName();
            if (type.starts_with("ZR2024.") || type.find(".ZR2024.") != std::string::npos) {
                ++counts[type];
            }
        }
        return counts;
    }

    void SwitchTo(Engine::Edition edition) {
        const Engine::Edition from =
            edition == Engine::Edition::ZR2024 ? Engine::Edition::ZR2025 : Engine::Edition::ZR2024;
        QBGame::GameAppState::ActiveInstance(from)->ChangeAppVersion();
        const std::string button = edition == Engine::Edition::ZR2025 ? "ZR2025Button" : "ZR2024Button";
        ASSERT_TRUE(WaitFor(button));
        ASSERT_TRUE(WaitUntil([] { return !QBGame::BlackFader::IsFading(); }, 2.0));
        Tap(button);
        ASSERT_TRUE(WaitUntil([edition] { return QBGame::GameAppState::ActiveSubFsm(edition) != nullptr; }, 3.0));
        Wait(1.0);
    }

    /// Steps until that screen of the 2024 line is on top; false after the time.
    bool WaitFor2024Screen(QBGame::EAppState screen) {
        return WaitUntil(
            [screen] {
                ZADidaz::AdvancedFSM::FSM* machine = QBGame::GameAppState::ActiveSubFsm(Engine::Edition::ZR2024);
                return machine != nullptr && machine->TopState() != nullptr &&
                       ZADidaz::KeyAs<QBGame::EAppState>(machine->TopState()->Reference()) == screen;
            },
            3.0);
    }

    /// Gives the 2024 save a main profile with one look, whose editor the avatar tab then reaches.
    static void GiveThe2024SaveAMainProfile() {
        QBGame::GameManagerApp::SetIsOnlineMode(Engine::Edition::ZR2024, true);
        ZR2024::ProfileSaveData& main = ZR2024::CurrentSave().saveSharedWritable.mainProfileData;
        main = ZR2024::ProfileSaveData(0, "Singer", true);
        main.avatarSavedDatas = {std::make_shared<ZR2024::AvatarSavedData>(0)};
        ZR2024::ProfileManager::Instance()->LoadProfiles();
    }

    /// From 2024's Home into the editor of the main profile's look, and back to its looks.
    void VisitThe2024Editor() {
        GiveThe2024SaveAMainProfile();
        Tap("BM_AvatarButton");
        ASSERT_TRUE(WaitFor2024Screen(QBGame::EAppState::AvatarCustomizationProfiles));
        Wait(0.5);
        Tap("MainProfile");
        ASSERT_TRUE(WaitFor2024Screen(QBGame::EAppState::AvatarCustomizationLooks));
        Wait(0.5);
        Tap("Look0/EditButton");
        ASSERT_TRUE(WaitFor2024Screen(QBGame::EAppState::AvatarCustomization));
        Wait(1.0);
        ASSERT_NE(ZR2024::AvatarCustomization::Instance(), nullptr);
        ASSERT_TRUE(ZR2024::AvatarCustomization::Instance()->AvatarLoaded());
        Tap("Header/Back");
        ASSERT_TRUE(WaitFor2024Screen(QBGame::EAppState::AvatarCustomizationLooks));
        Wait(1.0);
    }
};

TEST_F(EditionSwitch, TexturesMaterialsAndMeshesComeBackToTheirCountsAfterASwitchAndBack) {
    StartOn2025();
    Settle(Engine::Edition::ZR2025);
    // The first round trip loads what each edition keeps for good; each later one must leave nothing more behind.
    SwitchTo(Engine::Edition::ZR2024);
    Settle(Engine::Edition::ZR2024);
    SwitchTo(Engine::Edition::ZR2025);
    Settle(Engine::Edition::ZR2025);
    const GraphicsCounts first = Count();

    SwitchTo(Engine::Edition::ZR2024);
    Settle(Engine::Edition::ZR2024);
    EXPECT_EQ(AvatarManagerBase::Instance(), nullptr) << "the 2025 manager goes with its edition";

    SwitchTo(Engine::Edition::ZR2025);
    Settle(Engine::Edition::ZR2025);
    EXPECT_EQ(ZR2024::AvatarManagerBase::Instance(), nullptr) << "the 2024 manager goes with its edition";
    EXPECT_EQ(Count(), first);
}

TEST_F(EditionSwitch, NothingOfThe2024LineButItsProgressionOutlivesASwitchBackTo2025) {
    StartOn2025();
    Settle(Engine::Edition::ZR2025);
    SwitchTo(Engine::Edition::ZR2024);
    Settle(Engine::Edition::ZR2024);
    ASSERT_NE(ZR2024::AvatarManagerBase::Instance(), nullptr);
    ASSERT_GT(Census2024().size(), 1U);

    SwitchTo(Engine::Edition::ZR2025);
    Settle(Engine::Edition::ZR2025);
    // The progression save belongs to the start-up content, which both editions share.
    EXPECT_EQ(Census2024(), (std::map<std::string, int>{{"ZR2024.ProgressionSave", 1}}));
}

TEST_F(EditionSwitch, TheLayoutsOfTheOtherLineGoWithASwitch) {
    const auto objects = [] {
        int count = 0;
        for (const Engine::Ref<Engine::Object>& object : Engine::ObjectStore::All()) {
            count += object.As<Engine::GameObject>() ? 1 : 0;
        }
        return count;
    };
    const auto roundTrip = [this] {
        SwitchTo(Engine::Edition::ZR2024);
        Settle(Engine::Edition::ZR2024);
        SwitchTo(Engine::Edition::ZR2025);
        Settle(Engine::Edition::ZR2025);
    };
    StartOn2025();
    Settle(Engine::Edition::ZR2025);
    const int atStart = objects();
    roundTrip();
    // The 2024 screens' layouts were kept for a return to that line, which reads them again instead.
    const int afterOne = objects();
    EXPECT_LE(afterOne, atStart);
    roundTrip();
    EXPECT_EQ(objects(), afterOne);
}

TEST_F(EditionSwitch, NothingOfThe2024EditorOutlivesASwitchTo2025) {
    // The test unloads nothing itself: the app must let go of the other line on its own.
    StartOn2025();
    Rest(Engine::Edition::ZR2025);
    SwitchTo(Engine::Edition::ZR2024);
    Rest(Engine::Edition::ZR2024);
    VisitThe2024Editor();
    SwitchTo(Engine::Edition::ZR2025);
    Rest(Engine::Edition::ZR2025);
    // The progression save belongs to the start-up content; the name keyboard's tuning record is read once a process.
    const std::map<std::string, int> kept{{"ZR2024.ProgressionSave", 1}, {"ZR2024.Quorvel.GameConfig", 1}};
    EXPECT_EQ(Census2024(), kept);
    const GraphicsCounts first = Count();

    SwitchTo(Engine::Edition::ZR2024);
    Rest(Engine::Edition::ZR2024);
    VisitThe2024Editor();
    SwitchTo(Engine::Edition::ZR2025);
    Rest(Engine::Edition::ZR2025);
    EXPECT_EQ(Census2024(), kept);
    EXPECT_EQ(Count(), first) << "a second visit and switch leaves no more behind than the first";
}

TEST_F(EditionSwitch, EachRoundTripLeavesTheSameObjectsAlive) {
    // Objects written inside a released file, and songs that a new reading of the packs replaced, went nowhere.
    const auto census = [] {
        std::map<std::string, int> counts;
        for (const Engine::Ref<Engine::Object>& object : Engine::ObjectStore::All()) {
            ++counts[object->GetType().FullName()];
        }
        return counts;
    };
    const auto roundTrip = [this] {
        SwitchTo(Engine::Edition::ZR2024);
        Rest(Engine::Edition::ZR2024);
        SwitchTo(Engine::Edition::ZR2025);
        Rest(Engine::Edition::ZR2025);
    };
    StartOn2025();
    Rest(Engine::Edition::ZR2025);
    roundTrip();
    const std::map<std::string, int> first = census();
    roundTrip();
    roundTrip();
    const std::map<std::string, int> last = census();
    std::string grown;
    for (const auto& [type, count] : last) {
        const auto before = first.find(type);
        const int was = before == first.end() ? 0 : before->second;
        if (count != was) {
            grown += type + " " + std::to_string(was) + " -> " + std::to_string(count) + "\n";
        }
    }
    EXPECT_EQ(grown, "");
}

}  // namespace
}  // namespace Quorvel
