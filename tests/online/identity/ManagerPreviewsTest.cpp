/*
 * Lets the editions' own avatar managers photograph looks and checks the pictures. A fixture signs
 * in and then builds the manager from a YAML text, and the manager registers the preview source
 * that the retrievers reach through AvatarPreviewSource. Some tests ask through a retriever, which
 * covers the whole way from the backend's answer to the finished picture; others queue at the
 * source directly to check cancelling and a look of the wrong edition. A picture belongs to
 * whoever asked for it, so the retriever's cache or the test's handler destroys it.
 */
#include <gtest/gtest.h>

#include <set>

#include "avatar/manager/AvatarManagerBase.h"
#include "avatar/manager/ManagerPreviewSource.h"
#include "avatar/manager/zr2024/AvatarManagerBase.h"
#include "avatar/model/zr2024/AvatarSavedData.h"
#include "engine/graphics/textures/Texture2D.h"
#include "online/identity/zr2024/PlayfabIdentityRetriever.h"
#include "tests/online/identity/SignedInFixture.h"

namespace Quorvel {
namespace {

// The edition's avatar manager as its game manager carries it, on the shipped bodies.
const char* const c_Manager2025 = R"(
name: Managers
GameManagerApp: {CustomizationAssetsDatabase: ZR2025/Avatar/Catalogue}
children:
  - name: AvatarManager
    layer: Avatar
    AvatarManager:
      TextureBaker: ./Baker
      PlayerAvatarLoader: {Prefab: ZR2025/Avatar/Body}
      LightsPicture: ./LightsPicture
      Lighting: ./Lighting
      avatarSetups:
        - {transform: ./Player0}
        - {transform: ./Player1}
        - {transform: ./Player2}
        - {transform: ./Player3}
        - {transform: ./Customization}
        - {transform: ./Picture}
    children:
      - {name: Player0}
      - {name: Player1}
      - {name: Player2}
      - {name: Player3}
      - {name: Customization}
      - {name: Picture}
      - {name: Baker, TextureBaker: {}}
      - {name: Lighting, active: false}
      - name: LightsPicture
        active: false
        Light: {kind: Directional, color: "#FFFFFF", intensity: 0.5, layers: [Avatar]}
)";

// Paths that begin with ./ name children declared further down in the same text, so a child and
// the paths to it have to be renamed together.
const char* const c_Manager2024 = R"(
name: QvAvatarManager
ZR2024.Quorvel.AvatarManager:
  AvatarParents: [./Slot0, ./Slot1, ./Slot2, ./Slot3, ./Slot4]
  Lighting: ./Lighting
  LightsPicture: ./Lighting/LightsPicture
  IsAvatarModified: {type: BooleanVariable, value: false}
  AvatarBasesRef: [ZR2024/Avatar/Bodies/Pop, ZR2024/Avatar/Bodies/Ballad]
children:
  - {name: Slot0}
  - {name: Slot1}
  - {name: Slot2}
  - {name: Slot3}
  - {name: Slot4}
  - name: Lighting
    active: false
    children: [{name: LightsPicture, active: false}]
)";

/// A picture of a body and not of an empty set: more than a handful of colours.
std::size_t Colours(const Engine::Texture2D& picture) {
    // A set counts a colour once however many pixels have it, so an evenly filled picture gives 1.
    std::set<std::uint32_t> colours;
    for (const Engine::Color32 pixel : picture.GetPixels32()) {
        // Packs a pixel into one key: r=1, g=2, b=3, a=4 becomes 0x01020304, so two different
        // colours never share a key. The casts come before the shifts because a small channel
        // would otherwise be promoted to a signed int, which r shifted by 24 could overflow.
        colours.insert((std::uint32_t(pixel.r) << 24) | (std::uint32_t(pixel.g) << 16) | (std::uint32_t(pixel.b) << 8) |
                       pixel.a);
    }
    return colours.size();
}

class ManagerPreviews2025 : public SignedInFixture {
protected:
    ManagerPreviews2025() : SignedInFixture(Engine::Edition::ZR2025) {}

    void SetUp() override {
        SignedInFixture::SetUp();
        // No save was written here, and the stand-in body's parts come from the catalogue.
        AllowErrors("PlayfabInstance null");
        // The edition has to be in force while Build makes the manager; the scope ends with SetUp.
        const Engine::EditionScope scope(Engine::Edition::ZR2025);
        m_Root = Build(c_Manager2025);
        ASSERT_NE(AvatarManagerBase::Instance(), nullptr);
    }

    Engine::Ref<Engine::GameObject> m_Root;
};

TEST_F(ManagerPreviews2025, AnotherPlayersLookIsPhotographedByTheManagerAndTheSourceGoesWithIt) {
    // The test sets no source itself, so one that is found here was registered while SetUp built
    // the manager.
    ASSERT_NE(dynamic_cast<ManagerPreviewSource*>(AvatarPreviewSource::Get()), nullptr)
        << "the manager registers its screenshots";
    constexpr const char* rival = "25R1VA000000000003";
    std::vector<PreviewIdentity> previews;
    PlayfabIdentityRetriever::GetPreviewIdentity(
        rival, [&](const PreviewIdentity& identity, bool) { previews.push_back(identity); });
    // The limit has to cover two things in a row, the backend's answer and the render.
    ASSERT_TRUE(WaitUntilReal([&] { return !previews.empty(); }, 10.0));
    ASSERT_FALSE(previews[0].Invalid);
    const Engine::Ref<Engine::Texture2D> picture = previews[0].Preview;
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->Width(), AvatarManagerBase::AVATAR_PREVIEW_WIDTH);
    EXPECT_EQ(picture->Height(), AvatarManagerBase::AVATAR_PREVIEW_HEIGHT);
    // An empty picture would pass the size checks above, but it would hold hardly any colours.
    EXPECT_GT(Colours(*picture), 16U);
    // Waits, since the callback may run before the manager has finished with the screenshot.
    EXPECT_TRUE(WaitUntil([] { return !AvatarManagerBase::Instance()->IsTakingScreenshot(); }, 1.0));
    // The picture is the caller's, not a preview of the player's own looks.
    for (const auto& [id, entry] : AvatarManagerBase::Instance()->Entries()) {
        EXPECT_NE(entry.preview.Get(), picture.Get());
    }

    // The cache lets go of its picture first, then the manager goes. Destruction takes effect with
    // the step, and the source must be gone by then without help from TearDown, which clears it
    // only later.
    PlayfabIdentityRetriever::ClearCache();
    Engine::Destroy(m_Root.Get());
    Step();
    EXPECT_EQ(AvatarPreviewSource::Get(), nullptr);
}

class ManagerPreviews2024 : public SignedInFixture {
protected:
    using Retriever = ZR2024::PlayfabIdentityRetriever;

    ManagerPreviews2024() : SignedInFixture(Engine::Edition::ZR2024) {}

    void SetUp() override {
        SignedInFixture::SetUp();
        const Engine::EditionScope scope(Engine::Edition::ZR2024);
        m_Root = Build(c_Manager2024);
        ASSERT_NE(ZR2024::AvatarManagerBase::Instance(), nullptr);
        m_Source = dynamic_cast<ManagerPreviewSource*>(AvatarPreviewSource::Get());
        // Tests use m_Source without a check of their own, so SetUp has to fail here if the
        // manager registered nothing or another kind of source.
        ASSERT_NE(m_Source, nullptr);
    }

    Engine::Ref<Engine::GameObject> m_Root;
    // A plain pointer that keeps nothing alive: valid only while the source registered by the
    // manager exists.
    ManagerPreviewSource* m_Source = nullptr;
};

TEST_F(ManagerPreviews2024, AnotherPlayersLookIsPhotographedIntoAPictureOfTheCallersOwn) {
    constexpr const char* rival = "24R1VA000000000003";
    std::vector<Retriever::PreviewIdentity> previews;
    bool fromCache = false;
    Retriever retriever;
    retriever.GetPlayerPreviewIdentity(
        rival, [&](const Retriever::PreviewIdentity& identity) { previews.push_back(identity); }, fromCache);
    ASSERT_TRUE(WaitUntilReal([&] { return !previews.empty(); }, 10.0));
    ASSERT_FALSE(previews[0].Invalid);
    const Engine::Ref<Engine::Texture2D> picture = previews[0].Preview;
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->Width(), ZR2024::AvatarManagerBase::avatarPreviewWidth);
    EXPECT_GT(Colours(*picture), 16U);
    // The request must have left the queue by the time its picture is handed over.
    EXPECT_EQ(m_Source->Pending2024(), 0U);

    // The look that was photographed may go: the picture stays with the retriever's cache until it is cleared.
    const Retriever::AvatarIdentity identity = retriever.GetPlayerAvatarIdentity(rival, {}, fromCache);
    ASSERT_TRUE(identity.Avatar);
    // Takes the look's own preview away. A picture that merely belonged to the look could vanish
    // with it, while the one handed out has to last until ClearCache.
    identity.Avatar->SetAvatarPreview(nullptr);
    EXPECT_TRUE(picture);
    retriever.ClearCache();
    Step();
    EXPECT_FALSE(picture);
}

TEST_F(ManagerPreviews2024, ACancelledPictureNeverCallsBackAndTheNextStillDoes) {
    const auto first = std::make_shared<ZR2024::AvatarSavedData>();
    const auto second = std::make_shared<ZR2024::AvatarSavedData>();
    std::vector<std::string> taken;
    const int one = m_Source->QueueScreenshot2024(first, [&](const Engine::Ref<Engine::Texture2D>& picture) {
        taken.push_back("first");
        // No retriever stands between here, so the handler owns the picture and must destroy it.
        Engine::Destroy(picture.Get());
    });
    const int two = m_Source->QueueScreenshot2024(second, [&](const Engine::Ref<Engine::Texture2D>& picture) {
        taken.push_back("second");
        EXPECT_TRUE(picture);
        Engine::Destroy(picture.Get());
    });
    EXPECT_NE(one, two);
    EXPECT_TRUE(m_Source->TryCancelScreenshot(one));
    // A number can be cancelled once, and only while its picture is waiting: the second try, a
    // number never given out (two + 1) and, at the end, a picture already taken all give false.
    EXPECT_FALSE(m_Source->TryCancelScreenshot(one)) << "already cancelled";
    EXPECT_FALSE(m_Source->TryCancelScreenshot(two + 1)) << "never queued";
    ASSERT_TRUE(WaitUntil([&] { return !taken.empty(); }, 3.0));
    // The second picture has come; the extra steps give the cancelled one time to turn up wrongly.
    Step(10);
    EXPECT_EQ(taken, std::vector<std::string>{"second"});
    EXPECT_FALSE(m_Source->TryCancelScreenshot(two)) << "taken already";
}

TEST_F(ManagerPreviews2024, ALookOfTheOtherEditionEndsAtOnceWithoutAPicture) {
    AllowErrors("No 2025 avatar manager");
    bool called = false;
    m_Source->QueueScreenshot(std::make_shared<AvatarSavedData>(), [&](const Engine::Ref<Engine::Texture2D>& picture) {
        called = true;
        EXPECT_FALSE(picture);
    });
    // The handler runs before QueueScreenshot returns, with a null picture, so a caller is not
    // left waiting. The flag is needed because the check inside the handler would say nothing if
    // it never ran.
    EXPECT_TRUE(called);
}

}  // namespace
}  // namespace Quorvel
