#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>
#include <thread>

#include "engine/core/storage/Files.h"
#include "tests/support/standins/StandIns.h"

namespace {

// Whether a socket of the type can take the port on 127.0.0.2. A server that listens on every interface holds the
// port there too; one that listens on 127.0.0.1 alone leaves it free.
bool FreeOnAnotherLoopbackAddress(int type, int port) {
    const int socket = ::socket(AF_INET, type, 0);
    if (socket < 0) {
        return false;
    }
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    inet_pton(AF_INET, "127.0.0.2", &address.sin_addr);
    const bool bound = bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    close(socket);
    return bound;
}

TEST(StandInPorts, EveryPortListensOnLoopbackOnly) {
    const Testing::StandIns standIns;
    const auto ports = nlohmann::json::parse(Engine::Files::ReadText(standIns.Folder() / "ports.json").value_or("{}"));
    ASSERT_TRUE(ports.contains("web"));
    ASSERT_TRUE(ports.contains("console"));
    int stagePorts = 0;
    for (const auto& [name, port] : ports.items()) {
        const int type = name == "web" ? SOCK_STREAM : SOCK_DGRAM;
        EXPECT_TRUE(FreeOnAnotherLoopbackAddress(type, port.get<int>())) << name << " listens beyond 127.0.0.1";
        stagePorts += name.starts_with("stage") ? 1 : 0;
    }
    EXPECT_EQ(stagePorts, 2);
}

// A port that the system hands out for port 0 may go to any other program while the stand-ins are down, and the
// phone comes back to the console's port of its pairing.
TEST(StandInPorts, FreePortsLieBelowTheSystemsRangeAndTheConsolesComesBackAfterARestart) {
    int firstEphemeral = 0;
    std::ifstream("/proc/sys/net/ipv4/ip_local_port_range") >> firstEphemeral;
    ASSERT_GT(firstEphemeral, 10000);
    Testing::StandIns standIns;
    const auto ports = nlohmann::json::parse(Engine::Files::ReadText(standIns.Folder() / "ports.json").value_or("{}"));
    for (const auto& [name, port] : ports.items()) {
        EXPECT_LT(port.get<int>(), firstEphemeral) << name;
    }
    const int console = standIns.ConsolePort();
    EXPECT_EQ(console, ports.value("console", -1));
    standIns.Restart();
    EXPECT_EQ(standIns.ConsolePort(), console);
}

// Another program that takes the console's port while the stand-ins are down, and lets it go a little later.
TEST(StandInPorts, ARestartWaitsForTheConsolesPortThatAnotherProgramHeldAWhile) {
    Testing::StandIns standIns;
    const int console = standIns.ConsolePort();
    standIns.Kill();
    const int holder = ::socket(AF_INET, SOCK_DGRAM, 0);
    ASSERT_GE(holder, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(console));
    inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    ASSERT_EQ(bind(holder, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    const std::jthread release([holder] {
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        close(holder);
    });
    standIns.Restart();
    EXPECT_EQ(standIns.ConsolePort(), console);
}

}  // namespace
