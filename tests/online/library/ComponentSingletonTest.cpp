/*
 * Checks the library's logger and runner components and its clipboard helper inside a running
 * engine. The logger creates its own carrier object on first use and keeps it across scene loads,
 * while the runner is looked up among the objects already in the scene.
 */
#include "engine/platform/Desktop.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scenes.h"
#include "online/library/PlayFabOnlineLogger.h"
#include "online/library/PlayFabOnlineRunner.h"
#include "online/library/TextUtils.h"
#include "tests/support/engine/EngineFixture.h"

namespace Testing {
namespace {

using namespace Quorvel::PlayfabOnline;

class LibraryComponents : public EngineFixture {};

TEST_F(LibraryComponents, TheLoggerIsMadeOnFirstUseAndOutlivesTheScene) {
    EXPECT_FALSE(PlayFabOnlineLogger::HasInstance());
    // Asked twice on purpose of the check below: HasInstance must not create the logger, or its
    // carrier would be found.
    EXPECT_FALSE(PlayFabOnlineLogger::HasInstance());
    EXPECT_FALSE(Engine::GameObject::Find("~PlayFabOnlineLogger"));

    PlayFabOnlineLogger::Instance()->LogError("DownloadRequest x", " Error: gone");
    // Tag and message are joined by a colon and a space. The message brings a space of its own,
    // hence the two in a row.
    ExpectError("DownloadRequest x:  Error: gone");
    EXPECT_TRUE(PlayFabOnlineLogger::HasInstance());
    const Engine::Ref<Engine::GameObject> carrier = Engine::GameObject::Find("~PlayFabOnlineLogger");
    ASSERT_TRUE(carrier);

    // An ordinary object for comparison: that it is gone after the load proves that the scene was
    // really replaced, so the carrier's survival means something.
    const Engine::Ref<Engine::GameObject> passing = Engine::GameObject::Create("Passing");
    AddContent("Scenes/Stage.yaml", "objects: [{name: Stage}]");
    ASSERT_TRUE(Engine::Scenes::Load("Stage"));
    Step(2);
    EXPECT_FALSE(passing);
    EXPECT_TRUE(carrier);
    EXPECT_EQ(PlayFabOnlineLogger::Instance()->GetGameObject(), carrier.Get());
}

TEST_F(LibraryComponents, OfTwoRunnersInTheSceneTheFirstServesAndTheSecondIsReported) {
    const auto first = Engine::GameObject::Create("First")->AddComponent<PlayFabOnlineRunner>();
    Engine::GameObject::Create("Second")->AddComponent<PlayFabOnlineRunner>();
    ExpectError(
        "Something went wrong - there should never be more than one instance of "
        "Quorvel.PlayfabOnline.PlayFabOnlineRunner");
    EXPECT_EQ(PlayFabOnlineRunner::Instance(), first);
    EXPECT_EQ(PlayFabOnlineRunner::Instance(), first);
    // Instance was called twice, yet the second runner is reported once.
    EXPECT_EQ(CountLogged("there should never be more than one instance"), 1);
}

TEST_F(LibraryComponents, TheLoggerFollowsItsFilter) {
    const Engine::Ref<PlayFabOnlineLogger> logger = PlayFabOnlineLogger::Instance();
    // With the filter at Warning, a plain Log line is dropped while warnings pass, whether written
    // directly or through LogFormat.
    logger->SetFilterLogType(LogType::Warning);
    logger->Log("plain line");
    logger->LogWarning("Tag", "warned");
    logger->LogFormat(LogType::Warning, "{0} of {1}", {"three", "four"});
    EXPECT_FALSE(Logged("plain line"));
    EXPECT_TRUE(Logged("Tag: warned"));
    EXPECT_TRUE(Logged("three of four"));
    EXPECT_FALSE(logger->IsLogTypeAllowed(LogType::Log));
    logger->SetLogEnabled(false);
    // Switching the log off outranks the filter: even an exception is refused.
    EXPECT_FALSE(logger->IsLogTypeAllowed(LogType::Exception));
}

TEST_F(LibraryComponents, CopiesTextToTheClipboard) {
    TextUtils::CopyToClipboard("ZR-4417");
    EXPECT_EQ(Engine::Desktop::ClipboardText(), "ZR-4417");
}

}  // namespace
}  // namespace Testing
