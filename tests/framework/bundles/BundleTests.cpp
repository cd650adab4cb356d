/*
 * Checks that asset packages load through interchangeable loaders behind one front end: bundles
 * from file, memory, local request or HTTP, a content database, and declared addressable groups.
 * The fixture packs a small archive, places it in a streaming folder and counts how often a read
 * begins. Requests are made in pairs within one frame and answered through callbacks as frames are
 * stepped. This shows that both callers are served and how many reads that took.
 */
#include <gmock/gmock.h>
#include <httplib.h>

#include <future>

#include "engine/content/Asset.h"
#include "engine/content/ContentFiles.h"
#include "engine/core/storage/Settings.h"
#include "engine/scene/FrameLoop.h"
#include "framework/assets/AssetLoader.h"
#include "framework/bundles/AssetAddessableLoader.h"
#include "framework/bundles/AssetBundleLoader.h"
#include "framework/bundles/AssetDatabaseLoader.h"
#include "framework/bundles/BundleHooks.h"
#include "tests/support/base/BaseFixture.h"
#include "tests/support/standins/StandIns.h"

namespace ZADidaz {
namespace {

using testing::ElementsAre;

/// Serves a folder over HTTP on a free loopback port.
class FolderServer {
public:
    explicit FolderServer(const std::filesystem::path& folder) {
        m_Server.set_mount_point("/", folder.string());
        // One request per connection, so no idle connection is held open between downloads.
        m_Server.set_keep_alive_max_count(1);
        // Binding comes before the listening task starts, so the port is known by the time Url is
        // called.
        m_Port = m_Server.bind_to_any_port("127.0.0.1");
        m_Serving = std::async(std::launch::async, [this] { m_Server.listen_after_bind(); });
        EXPECT_TRUE(Testing::Eventually([this] { return m_Server.is_running(); }));
    }

    // Stopping makes the listening call return, without which the wait in the future's destructor
    // would not end.
    ~FolderServer() { m_Server.stop(); }

    std::string Url() const { return fmt::format("http://127.0.0.1:{}", m_Port); }

private:
    httplib::Server m_Server;
    int m_Port = 0;
    // Declared last and therefore destroyed first. A future from std::async waits for its task, so
    // the server object outlives the thread that uses it.
    std::future<void> m_Serving;
};

class BundleTest : public Testing::BaseFixture {
protected:
    BundleTest() {
        // The space in the folder name makes the loading modes cope with a path that a URL cannot
        // hold unescaped.
        WriteFile("stream ing/Bundles/Stage", std::string(m_Archive.begin(), m_Archive.end()));
        // The hook runs at the start and at the end of a read; adding just for the start gives one
        // count per read.
        BundleHooks::Get().MarkTime = [this](const ReferenceKey&, bool ended) { m_Reads += ended ? 0 : 1; };
        AssetLoader::Instance()->InstallLoader<AssetBundleLoader>();
    }

    /// Asks twice in one frame.
    static std::vector<bool> Request(const char* package, bool persistent = false) {
        std::vector<bool> answers;
        for (int i = 0; i < 2; ++i) {
            AssetLoader::LoadAssetPackageAsync(
                package, [&](bool loaded) { answers.push_back(loaded); }, persistent);
        }
        // The callbacks write to a local vector, so the function steps frames until both answers
        // are in before it returns.
        EXPECT_TRUE(Testing::Eventually([&] { return answers.size() == 2; }, [] { Engine::FrameLoop::Step(); }));
        return answers;
    }

    void ExpectOneReadServesBothRequests() {
        // Reset here because the test calls this helper several times and expects a single read
        // per round.
        m_Reads = 0;
        EXPECT_THAT(Request("Stage"), ElementsAre(true, true));
        EXPECT_EQ(m_Reads, 1);
        // Packed as Texts/Notes.txt, so names are found without an extension and regardless of
        // case.
        const auto notes = AssetLoader::LoadAsset<Engine::TextAsset>("Stage", "Texts/NOTES");
        ASSERT_TRUE(notes);
        EXPECT_EQ(notes->Text(), "la la");
        EXPECT_EQ(AssetLoader::LoadAsset<Engine::Transform>("Stage", "Lamp")->Name(), "Lamp");
        AssetLoader::UnloadAssetPackage("Stage", true);
        // Unloading with true also destroys assets already handed out, which empties this
        // reference. The next round then has to read the bundle again.
        EXPECT_FALSE(notes);
        EXPECT_FALSE(AssetLoader::IsAssetPackageLoaded("Stage"));
    }

    const Engine::Bytes m_Archive = AssetBundle::Pack({
        {"Assets/BundleSources/Stage/Texts/Notes.txt", "la la"},
        {"Assets/BundleSources/Stage/Lamp.yaml", "name: Lamp"},
        {"Assets/BundleSources/Stage/Stage.yaml", "objects: [{name: Curtain}]"},
    });
    // Declared before the override that uses it, since members are initialised in order of
    // declaration.
    const std::filesystem::path m_Folder = TempFolder() / "stream ing";
    const Engine::SettingOverride m_Streaming{"folders.streaming", m_Folder.string()};
    int m_Reads = 0;
};

TEST_F(BundleTest, OneBundleLoadsByFileMemoryLocalRequestAndHttp) {
    for (const EBundleLoading mode : {EBundleLoading::File, EBundleLoading::Memory, EBundleLoading::WebRequest}) {
        AssetBundleLoader::SetBundleLoading(mode);
        ExpectOneReadServesBothRequests();
    }
    const FolderServer server(m_Folder);
    // With a URL set, the same bundle comes from the server. The loading mode is still WebRequest,
    // left by the last pass of the loop.
    const Engine::SettingOverride url("bundles.url", server.Url());
    ExpectOneReadServesBothRequests();
    EXPECT_THAT(Errors(), testing::IsEmpty());
    EXPECT_THAT(Request("Missing"), ElementsAre(false, false));
    EXPECT_TRUE(Logged("AssetLoader.GetBundle('Missing') failed - www.error: 404"));
}

TEST_F(BundleTest, AMissingBundleStaysFailed) {
    AssetBundleLoader::SetBundleLoading(EBundleLoading::File);
    Request("Missing");
    AssetLoader::UnloadAssetPackages(true);
    EXPECT_THAT(Request("Missing"), ElementsAre(false, false));
    // Four requests and one read: the failure is remembered, and not even unloading all packages
    // causes a new attempt.
    EXPECT_EQ(m_Reads, 1);
    EXPECT_FALSE(AssetLoader::LoadAsset<Engine::TextAsset>("Missing", "Notes"));
    EXPECT_TRUE(Logged("AssetLoader.GetBundle('Missing') failed - bundle state: Failed"));
}

TEST_F(BundleTest, APersistentBundleSurvivesTheUnloadsAndServesItsScene) {
    Request("Stage", true);
    // Persistence outlasts this call, so the scene below is served from the bundle already in
    // memory and the count stays at 1.
    AssetLoader::UnloadAssetPackages(true);
    AssetLoader::LoadSceneAsync("Stage");
    Engine::FrameLoop::Step();
    EXPECT_TRUE(Engine::GameObject::Find("Curtain"));
    EXPECT_EQ(m_Reads, 1);
}

TEST_F(BundleTest, ACutOrEscapingArchiveDoesNotOpen) {
    // Tries all shorter lengths, from empty to one byte missing, so a cut at any point must be
    // noticed.
    for (size_t length = 0; length < m_Archive.size(); ++length) {
        EXPECT_FALSE(AssetBundle::Open(Engine::ByteView(m_Archive).first(length)));
    }
    // One path climbs out of its folder, one is absolute and one does not begin with the assets
    // folder; a single such entry makes the archive fail to open.
    for (const char* path : {"assets/bundlesources/../../../evil.txt", "/tmp/evil.txt", "themes/evil.yaml"}) {
        EXPECT_FALSE(AssetBundle::Open(AssetBundle::Pack({{path, "evil"}}))) << path;
    }
}

TEST_F(BundleTest, TheDatabaseLoaderLearnsExtensionsAndReportsAMissOnce) {
    WriteFile("content/Assets/BundleSources/Stage/Notes.txt", "la la");
    Engine::ContentFiles::AddRoot(TempFolder() / "content");
    const auto loader = AssetLoader::Instance()->InstallLoader<AssetDatabaseLoader>();
    EXPECT_THAT(Request("Stage"), ElementsAre(true, true));
    // This loader reads straight from the content folders, so a request succeeds without a package
    // being marked as loaded.
    EXPECT_FALSE(AssetLoader::IsAssetPackageLoaded("Stage"));
    EXPECT_TRUE(AssetLoader::LoadAsset<Engine::TextAsset>("Stage", "Notes"));
    // Loading the text above added its extension to the list, at index 12.
    EXPECT_EQ(loader->SupportedExtensions().at(12), ".txt");
    for (int i = 0; i < 2; ++i) {
        AssetLoader::LoadAsset<Engine::TextAsset>("Stage", "None");
    }
    // The loop asks twice for the same missing asset, and the second miss stays quiet.
    EXPECT_EQ(CountLogged("AssetLoader.LoadAsset('Stage - None') unknown extension"), 1);
}

TEST_F(BundleTest, TheAddressableLoaderServesOnlyDeclaredGroups) {
    WriteFile("content/Stage/Lamp.yaml", "name: Lamp");
    Engine::ContentFiles::AddRoot(TempFolder() / "content");
    AssetLoader::Instance()->InstallLoader<AssetAddessableLoader>();
    // The file exists on disk, but without a declared group the request fails.
    EXPECT_THAT(Request("Stage"), ElementsAre(false, false));
    EXPECT_TRUE(Logged("LoadAssetBundleCoroutine failed - can't find the bundle : Stage"));

    AssetAddessableLoader::SetupGroupToQBAddressable("Stage", {"Stage/Lamp.yaml"});
    // One of the two files is missing, which is enough to fail the whole group.
    AssetAddessableLoader::SetupGroupToQBAddressable("Broken", {"Stage/Lamp.yaml", "Stage/None.yaml"});
    EXPECT_THAT(Request("Stage"), ElementsAre(true, true));
    EXPECT_THAT(Request("Broken"), ElementsAre(false, false));
    Engine::Ref<Engine::Transform> lamp;
    EXPECT_TRUE(AssetAddessableLoader::LoadAssetInternal(lamp, "Stage", "Stage/Lamp.yaml", true));
}

}  // namespace
}  // namespace ZADidaz
