// What an answer from outside can cost the app: a backend that answers without end, one that announces a body far
// past the cap, one that drips, and the largest answer that the cap lets through, in the shape that is dearest to
// read (a list of single digits). Each is served on a loopback socket and taken through the backend client as a
// call's answer is. The figures are the process's peak resident memory for each, the main thread's time for the
// largest and the time that the drip holds the call. A picture whose data unpack past its rows comes first, while
// the process holds little. Then the real app, in a process and a window of its own, is given the largest answer of
// each kind that it reads on the way to Home, one start for each, and then the largest file of its own data folder
// that a limit lets in, in the two shapes that are dearest to read.

#include <fmt/format.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <ctime>
#include <fstream>
#include <string>
#include <thread>

#include "bench/answers/AppAnswers.h"
#include "bench/answers/PictureBomb.h"
#include "engine/core/storage/Settings.h"
#include "engine/net/http/HttpSettings.h"
#include "engine/net/http/WebRequest.h"
#include "online/backend/BackendClient.h"
#include "online/downloads/AnswerCaps.h"

namespace {

constexpr std::size_t c_Megabyte = 1024 * 1024;
constexpr std::size_t c_Block = 64 * 1024;

double ThreadMilliseconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

/// A field of /proc/self/status in kilobytes, as "VmHWM".
double StatusMegabytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.starts_with(field + ":")) {
            return std::stod(line.substr(field.size() + 1)) / 1024.0;
        }
    }
    return 0.0;
}

/// Starts the next peak from the memory held now.
void ResetPeak() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

/// Answers every call by its path's last word: "Endless", "Oversized", "Drip" or "Largest".
class Server {
public:
    Server() {
        m_Listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        bind(m_Listener, reinterpret_cast<sockaddr*>(&address), size);
        listen(m_Listener, 4);
        getsockname(m_Listener, reinterpret_cast<sockaddr*>(&address), &size);
        m_Port = ntohs(address.sin_port);
        m_Thread = std::thread([this] { Run(); });
    }
    ~Server() {
        m_Stopping = true;
        shutdown(m_Listener, SHUT_RDWR);
        close(m_Listener);
        m_Thread.join();
    }

    int Port() const { return m_Port; }

private:
    void Run() {
        while (!m_Stopping) {
            const int connection = accept(m_Listener, nullptr, nullptr);
            if (connection < 0) {
                return;
            }
            Serve(connection);
            close(connection);
        }
    }

    static bool Send(int connection, std::string_view bytes) {
        return send(connection, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
    }

    void Serve(int connection) {
        std::string request;
        char buffer[4096];
        while (request.find("\r\n\r\n") == std::string::npos) {
            const ssize_t got = recv(connection, buffer, sizeof buffer, 0);
            if (got <= 0) {
                return;
            }
            request.append(buffer, static_cast<std::size_t>(got));
        }
        const std::string line = request.substr(0, request.find("\r\n"));
        const std::string zeros = [] {
            std::string block;
            while (block.size() < c_Block) {
                block += "0,";
            }
            return block;
        }();
        const std::string start = R"({"code":200,"status":"OK","data":{"List":[)";
        if (line.find("Endless") != std::string::npos) {
            Send(connection, "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nConnection: close\r\n\r\n" + start);
            while (!m_Stopping && Send(connection, zeros)) {
            }
        } else if (line.find("Drip") != std::string::npos) {
            // Two bytes every half second keep above the stall limit for as long as the client stays.
            Send(connection, "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nConnection: close\r\n\r\n");
            while (!m_Stopping && Send(connection, "0,")) {
                std::this_thread::sleep_for(std::chrono::milliseconds(500));
            }
        } else if (line.find("Oversized") != std::string::npos) {
            Send(connection,
                 fmt::format("HTTP/1.1 200 OK\r\nContent-Length: {}\r\nConnection: close\r\n\r\n", 300 * c_Megabyte) +
                     start);
            while (!m_Stopping && Send(connection, zeros)) {
            }
        } else {
            // Exactly the cap: the frame, then zeros, then a last zero and the closing brackets.
            const std::string end = "0]}}";
            std::string body = start;
            body.reserve(Quorvel::PlayfabOnline::AnswerCaps::c_Backend);
            while (body.size() + 2 + end.size() <= Quorvel::PlayfabOnline::AnswerCaps::c_Backend) {
                body += "0,";
            }
            body += end;
            body.append(Quorvel::PlayfabOnline::AnswerCaps::c_Backend - body.size(), ' ');
            Send(connection,
                 fmt::format("HTTP/1.1 200 OK\r\nContent-Length: {}\r\nConnection: close\r\n\r\n", body.size()) + body);
        }
    }

    int m_Listener = -1;
    int m_Port = 0;
    std::atomic<bool> m_Stopping = false;
    std::thread m_Thread;
};

struct Outcome {
    double seconds = 0;
    double peakMegabytes = 0;
    double mainThreadMilliseconds = 0;
    std::string error;
    std::size_t items = 0;
};

/// One call, with frames run until it has answered; the main thread's time counts only the frames' work.
Outcome Call(const std::string& path) {
    ResetPeak();
    Outcome outcome;
    bool done = false;
    const auto start = std::chrono::steady_clock::now();
    Quorvel::Backend::BackendClient::Post(
        path, Engine::Node::Map(), Quorvel::Backend::BackendClient::Credential::None, nullptr,
        [&](const Engine::Node* data) {
            done = true;
            outcome.items = data != nullptr ? (*data)["List"].Items().size() : 0;
        },
        [&](const Quorvel::Backend::PlayFabError& error) {
            done = true;
            outcome.error = error.ErrorMessage;
        });
    while (!done) {
        const double start = ThreadMilliseconds();
        Engine::WebRequest::CompleteFinished();
        outcome.mainThreadMilliseconds += ThreadMilliseconds() - start;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    outcome.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    outcome.peakMegabytes = StatusMegabytes("VmHWM");
    return outcome;
}

}  // namespace

int main() {
    if (!MeasurePictureBomb()) {
        return 1;
    }
    const Server server;
    const Engine::SettingOverride address("online.backend_url",
                                          fmt::format("http://127.0.0.1:{}/backend{{titleId}}", server.Port()));
    Call("/Client/Largest");  // the first call loads what every call uses
    const double before = StatusMegabytes("VmRSS");

    const Outcome endless = Call("/Client/Endless");
    const Outcome oversized = Call("/Client/Oversized");
    const Outcome largest = Call("/Client/Largest");
    // A short deadline for the drip, so that the bench need not wait long: the default is a minute and more.
    const Engine::SettingOverride deadline("net.deadline", "2");
    const Engine::SettingOverride speed("net.slowest_speed", "4096");
    const double deadlineSeconds =
        static_cast<double>(Engine::HttpSettings::Deadline(Quorvel::PlayfabOnline::AnswerCaps::c_Backend).count()) /
        1000.0;
    const Outcome drip = Call("/Client/Drip");
    const bool refused = largest.error.starts_with("Unreadable answer: the JSON text makes more than");
    if (endless.error.empty() || oversized.error.empty() || !refused || drip.error != "Request timeout") {
        fmt::print(stderr, "Unexpected outcomes: '{}', '{}', '{}', '{}'\n", endless.error, oversized.error,
                   largest.error, drip.error);
        return 1;
    }
    const double cap = static_cast<double>(Quorvel::PlayfabOnline::AnswerCaps::c_Backend) / c_Megabyte;
    fmt::print("answers_endless_peak_mb {:.1f}\n", endless.peakMegabytes);
    fmt::print("answers_oversized_peak_mb {:.1f}\n", oversized.peakMegabytes);
    fmt::print("answers_largest_peak_mb {:.1f}\n", largest.peakMegabytes);
    fmt::print("answers_largest_read_ms {:.1f}\n", largest.mainThreadMilliseconds);
    fmt::print("answers_largest_read_multiple {:.1f}\n", (largest.peakMegabytes - before) / cap);
    fmt::print("answers_drip_seconds {:.2f}\n", drip.seconds);
    fmt::print("answers_drip_deadline_seconds {:.2f}\n", deadlineSeconds);

    double largestInApp = 0;
    for (const AnswersBench::AppRun& run : AnswersBench::RunTheApp()) {
        fmt::print("answers_app_{}_peak_mb {:.1f}\n", run.Name, run.PeakMegabytes);
        if (!run.Match.empty()) {
            largestInApp = std::max(largestInApp, run.PeakMegabytes);
        }
    }
    fmt::print("answers_app_largest_peak_mb {:.1f}\n", largestInApp);

    double largestFile = 0;
    for (const AnswersBench::AppRun& run : AnswersBench::RunTheAppOnLocalFiles()) {
        fmt::print("answers_local_{}_peak_mb {:.1f}\n", run.Name, run.PeakMegabytes);
        largestFile = std::max(largestFile, run.PeakMegabytes);
    }
    fmt::print("answers_local_largest_peak_mb {:.1f}\n", largestFile);
    return 0;
}
