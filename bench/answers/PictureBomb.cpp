/*
 * Builds a small PNG whose single pixel is followed by a gigabyte of packed zeros, serves it once
 * from a thread on loopback, and fetches it through the engine's texture request. The calling
 * thread polls that request to its end, then prints the process's peak memory. Success means that
 * the request ended in a data processing error.
 */
#include "bench/answers/PictureBomb.h"

#include <fmt/format.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>

#include "engine/core/compression/Compression.h"
#include "engine/graphics/downloads/TextureRequest.h"

namespace {

constexpr std::size_t c_Unpacked = std::size_t{1} << 30U;

void AddChunk(std::string& file, std::string_view type, std::string_view data) {
    const auto word = [&file](std::uint32_t value) {
        for (const unsigned shift : {24U, 16U, 8U, 0U}) {
            file.push_back(static_cast<char>(value >> shift));
        }
    };
    word(static_cast<std::uint32_t>(data.size()));
    // The checksum covers the type and the data but not the length, so its start is marked after
    // the length is written.
    const std::size_t typeAt = file.size();
    file.append(type);
    file.append(data);
    word(Engine::Compression::Crc32(Engine::AsBytes(std::string_view(file).substr(typeAt))));
}

/// One RGBA pixel, whose data chunk packs a gigabyte of zeros into about a megabyte.
std::string Bomb() {
    std::string file = "\x89PNG\r\n\x1a\n";
    // The explicit 13 keeps the zero bytes, at the first of which a plain literal would end. Width
    // and height are 1, with 8 bits a channel and colour type 6, so the rows need only 5 bytes: a
    // filter byte and four channels.
    AddChunk(file, "IHDR", std::string_view("\0\0\0\1\0\0\0\1\x08\x06\0\0\0", 13));
    Engine::Compression::ZlibWriter zlib;
    Engine::Bytes packed;
    // The same mebibyte is written 1024 times, so that building the picture never holds the
    // gigabyte itself and raises the peak little.
    const Engine::Bytes zeros(std::size_t{1} << 20U);
    for (std::size_t done = 0; done < c_Unpacked; done += zeros.size()) {
        zlib.Write(zeros, packed);
    }
    zlib.Finish(packed);
    AddChunk(file, "IDAT", Engine::AsText(packed));
    AddChunk(file, "IEND", "");
    return file;
}

double PeakMegabytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.starts_with("VmHWM:")) {
            // The kernel gives kibibytes: "VmHWM: 51200 kB" yields 50.0, as stod skips the blanks
            // and stops at the unit.
            return std::stod(line.substr(6)) / 1024.0;
        }
    }
    return 0.0;
}

/// Answers one request with the file, and closes.
class OneShotServer {
public:
    explicit OneShotServer(std::string body) : m_Body(std::move(body)) {
        m_Listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        bind(m_Listener, reinterpret_cast<sockaddr*>(&address), size);
        listen(m_Listener, 1);
        // The port was left at zero for the kernel to choose, so it is read back here.
        getsockname(m_Listener, reinterpret_cast<sockaddr*>(&address), &size);
        m_Port = ntohs(address.sin_port);
        m_Thread = std::thread([this] { Serve(); });
    }
    ~OneShotServer() {
        // Wakes an accept that is still waiting, without which the join would hang if no client
        // came.
        shutdown(m_Listener, SHUT_RDWR);
        close(m_Listener);
        m_Thread.join();
    }
    OneShotServer(const OneShotServer&) = delete;
    OneShotServer& operator=(const OneShotServer&) = delete;

    int Port() const { return m_Port; }

private:
    void Serve() {
        const int connection = accept(m_Listener, nullptr, nullptr);
        if (connection < 0) {
            return;
        }
        std::string request;
        char buffer[4096];
        while (request.find("\r\n\r\n") == std::string::npos) {
            const ssize_t got = recv(connection, buffer, sizeof buffer, 0);
            if (got <= 0) {
                close(connection);
                return;
            }
            request.append(buffer, static_cast<std::size_t>(got));
        }
        const std::string reply = fmt::format(
            "HTTP/1.1 200 OK\r\nContent-Type: image/png\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}",
            m_Body.size(), m_Body);
        send(connection, reply.data(), reply.size(), MSG_NOSIGNAL);
        close(connection);
    }

    std::string m_Body;
    int m_Listener = -1;
    int m_Port = 0;
    std::thread m_Thread;
};

}  // namespace

bool MeasurePictureBomb() {
    const OneShotServer server(Bomb());
    const auto request = Engine::TextureRequest::Send(
        Engine::HttpRequest::Get(fmt::format("http://127.0.0.1:{}/bomb.png", server.Port())));
    while (request->Result() == Engine::WebResult::InProgress) {
        Engine::WebRequest::CompleteFinished();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // The peak is the process's high-water mark, not this request's alone, and is printed even
    // when the check below fails.
    fmt::print("answers_picture_bomb_peak_mb {:.1f}\n", PeakMegabytes());
    if (request->Result() != Engine::WebResult::DataProcessingError) {
        fmt::print(stderr, "The picture that unpacks to a gigabyte was not refused: {}\n", request->Error());
        return false;
    }
    return true;
}
