#include "tests/link/console/ConsoleFixture.h"

#include "engine/scene/FrameLoop.h"
#include "framework/assets/AssetResourcesLoader.h"

namespace Testing {

ConsoleFixture::ConsoleFixture() {
    Choose(edition);
}

void ConsoleFixture::Restart() {
    BaseFixture::Restart();
    // The edition is applied again after the restart, so a test goes on with the one it chose.
    Choose(edition);
}

void ConsoleFixture::Choose(Engine::Edition chosen) {
    edition = chosen;
    Engine::SetActiveEdition(edition);
    ZADidaz::AssetResourcesLoader::SetPrefabPrefix(std::string(Engine::EditionName(edition)));
}

Engine::Ref<QBGame::LiteNetGameClient> ConsoleFixture::Client() const {
    return QBGame::PairingManager::GetLiteNetGameClient(edition);
}

Quorvel::Companion::App::AppConnector& ConsoleFixture::Connector() const {
    return *QBGame::PairingManager::GetAppConnector(edition);
}

void ConsoleFixture::Pump() {
    Engine::FrameLoop::Step(0.0);
}

ConsoleFixture::Answer ConsoleFixture::SendCode(const std::string& code) {
    std::vector<Answer> answers;
    Connector().SendCode(code, [&answers](auto error, const auto& reply) { answers.push_back({error, reply}); });
    EXPECT_TRUE(RunUntil([&answers] { return !answers.empty(); }));
    EXPECT_EQ(answers.size(), 1u);
    return answers.at(0);
}

ConsoleFixture::Reply ConsoleFixture::Pair() {
    return SendCode(standIns.PairingCode()).Response.value();
}

void ConsoleFixture::Connect(const Reply& reply) {
    const auto entity = Client()->Client();
    Network::ConnectToConsole(edition, reply);
    ASSERT_TRUE(RunUntil([&entity] { return entity->IsConnected(); }));
    Pump();
}

void ConsoleFixture::Settle() {
    const std::string marker = "not managed. Type: 255";
    // Counted before the send, so that the line left by an earlier Settle cannot end the wait.
    const int before = CountLogged(marker);
    standIns.Command("console send ff");
    ASSERT_TRUE(RunUntil([&] { return CountLogged(marker) > before; }));
}

}  // namespace Testing
