/*
 * Answers HTTPS calls on worker threads that take turns under the lock shared with the commands. A
 * call becomes a WebCall, is journalled, waits out its fault and then gets a faulty body, a fixed
 * reply or that of the first matching route; control posts skip all this and run a command. Bodies
 * made by providers are sent after the lock is released, so the unending ones watch an atomic flag
 * instead. Bind must come before Start, and Stop wakes whatever waits before it joins the
 * listening thread.
 */
#include "standins/frame/WebServer.h"

#include <httplib.h>

#include <chrono>
#include <thread>

#include "engine/core/text/Strings.h"
#include "standins/frame/Certificate.h"

namespace StandIns {
namespace {

constexpr const char* c_Loopback = "127.0.0.1";
constexpr std::size_t c_WebThreads = 32;
constexpr std::size_t c_MaxJournalledBody = 64 * 1024;

WebCall ToCall(const httplib::Request& request, std::string body) {
    WebCall call;
    call.Method = request.method == "HEAD" ? "GET" : request.method;
    call.Path = request.path;
    call.Query = {request.params.begin(), request.params.end()};
    for (const auto& [name, value] : request.headers) {
        // Lower case here is what lets WebCall::Header find a name however the client spelt it.
        // Repeated headers overwrite each other, so one value stays.
        call.Headers[Engine::Strings::ToLower(name)] = value;
    }
    call.Body = std::move(body);
    return call;
}

void WriteReply(const WebReply& reply, bool cut, httplib::Response& response) {
    response.status = reply.Status;
    for (const auto& [name, value] : reply.Headers) {
        response.set_header(name, value);
    }
    if (!cut) {
        response.set_content(reply.Body, reply.ContentType);
        return;
    }
    // The announced length is one more than the whole body, so even an empty reply is cut short:
    // for a body of 10 bytes the client is promised 11, gets 5, and then the false ends the
    // answer.
    const std::string half = reply.Body.substr(0, reply.Body.size() / 2);
    response.set_content_provider(reply.Body.size() + 1, reply.ContentType,
                                  [half](std::size_t, std::size_t, httplib::DataSink& sink) {
                                      sink.write(half.data(), half.size());
                                      return false;
                                  });
}

/// Bytes of a JSON text that starts as an object and goes on with an endless list of zeros.
constexpr std::string_view c_EndlessStart = R"({"code":200,"status":"OK","data":{"Data":[)";
constexpr std::size_t c_Block = 64 * 1024;

void WriteEndless(const std::atomic<bool>& closing, httplib::Response& response) {
    // The provider runs after the handler has returned, so the flag it refers to must be the
    // server's member and not a local.
    response.set_chunked_content_provider("application/json", [&closing](std::size_t offset, httplib::DataSink& sink) {
        if (closing) {
            return false;
        }
        std::string block;
        if (offset == 0) {
            block = c_EndlessStart;
        }
        // Each block ends in a comma, so the next can begin with a digit and the text stays a
        // valid beginning of JSON.
        while (block.size() < c_Block) {
            block += "0,";
        }
        return sink.write(block.data(), block.size());
    });
}

/// Two bytes of a JSON answer every half second, until the client gives up or the server stops.
void WriteDrip(const std::atomic<bool>& closing, httplib::Response& response) {
    response.set_chunked_content_provider("application/json", [&closing](std::size_t offset, httplib::DataSink& sink) {
        // The first bytes go out at once. Later ones wait for ten naps of 50 ms, so that a stop is
        // noticed within one nap rather than after half a second.
        for (int wait = 0; wait < 10 && offset > 0; ++wait) {
            if (closing) {
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        // After the opening brace and quote, each "a0" only lengthens a key that never closes, so
        // a parser cannot finish early.
        return !closing && sink.write(offset == 0 ? "{\"" : "a0", 2);
    });
}

/// A whole JSON answer of exactly `size` bytes (at least its frame's): the backend's frame around one long text, or
/// with `digits` around a list of single digits, padded with blanks to the size.
void WriteOversized(std::size_t size, bool digits, httplib::Response& response) {
    const std::string_view c_Start =
        digits ? R"({"code":200,"status":"OK","data":{"Data":[0)" : R"({"code":200,"status":"OK","data":{"Padding":")";
    const std::string_view c_End = digits ? "]}}" : R"("}})";
    // The digits end where the blanks begin, on an even offset after the first.
    const std::size_t blanks = digits ? (size - c_Start.size() - c_End.size()) % 2 : 0;
    size = std::max(size, c_Start.size() + c_End.size());
    response.set_content_provider(
        size, "application/json",
        [size, c_Start, c_End, digits, blanks](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
            // The library asks again with a higher offset until the size is reached, so each byte
            // is worked out from its position alone and the whole answer is never held in memory.
            std::string block(std::min(length, c_Block), 'x');
            for (std::size_t at = 0; at < block.size(); ++at) {
                const std::size_t position = offset + at;
                if (position < c_Start.size()) {
                    block[at] = c_Start[position];
                } else if (position >= size - c_End.size()) {
                    block[at] = c_End[position - (size - c_End.size())];
                } else if (digits) {
                    const bool blank = position >= size - c_End.size() - blanks;
                    block[at] = blank ? ' ' : (position - c_Start.size()) % 2 == 0 ? ',' : '0';
                }
            }
            return sink.write(block.data(), block.size());
        });
}

}  // namespace

WebServer::WebServer(const std::filesystem::path& folder, std::mutex& lock, Commands& commands, Journal& journal)
    : m_CertificateFile(folder / "certificate.pem"),
      m_Lock(lock),
      m_Commands(commands),
      m_Journal(journal),
      m_Faults(commands) {
    const std::filesystem::path keyFile = folder / "certificate.key";
    EnsureCertificate(m_CertificateFile, keyFile);
    m_Server = std::make_unique<httplib::SSLServer>(m_CertificateFile.c_str(), keyFile.c_str());
    if (!m_Server->is_valid()) {
        throw std::runtime_error("Cannot use " + m_CertificateFile.string() + "; delete it to have a new one made");
    }

    // The server takes ownership of the pool.
    m_Server->new_task_queue = [] { return std::make_unique<httplib::ThreadPool>(c_WebThreads).release(); };
    // An idle connection would hold a thread, and hold up the exit.
    m_Server->set_keep_alive_max_count(1);
    m_Server->set_tcp_nodelay(true);
    // The library's default lets two processes share a port without either noticing.
    m_Server->set_socket_options([](socket_t socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });

    m_Server->Get(
        ".*", [this](const httplib::Request& request, httplib::Response& response) { Serve(request, {}, response); });
    // Read here, because the library would take a form apart and refuse a long one.
    m_Server->Post(
        ".*", [this](const httplib::Request& request, httplib::Response& response, const httplib::ContentReader& read) {
            std::string body;
            read([&body](const char* data, std::size_t size) {
                body.append(data, size);
                return true;
            });
            Serve(request, std::move(body), response);
        });
}

WebServer::~WebServer() {
    Stop();
}

// Dispatch takes the first match, so a narrower pattern must be added before a wider one. A
// malformed pattern throws std::regex_error here.
void WebServer::Route(std::string method, const std::string& pattern, WebHandler handler) {
    m_Routes.push_back({std::move(method), std::regex(pattern), std::move(handler)});
}

int WebServer::Bind(int port) {
    if (port == 0) {
        return std::max(0, m_Server->bind_to_any_port(c_Loopback));
    }
    return m_Server->bind_to_port(c_Loopback, port) ? port : 0;
}

void WebServer::Start() {
    m_Thread = std::thread([this] { m_Server->listen_after_bind(); });
    // A stop that comes before this would be missed.
    while (!m_Server->is_running()) {
        std::this_thread::yield();
    }
}

// A second call, or one without Start, returns at once. The caller must not hold the lock: it is
// taken here, and running handlers need it before the thread can be joined.
void WebServer::Stop() {
    if (!m_Thread.joinable()) {
        return;
    }
    {
        // Without the lock, the flag could change between a waiter's check and its sleep, and the
        // notification would be lost.
        const std::lock_guard lock(m_Lock);
        m_Stopping = true;
    }
    m_Closing = true;
    m_Wake.notify_all();
    m_Server->stop();
    m_Thread.join();
}

void WebServer::Serve(const httplib::Request& request, std::string body, httplib::Response& response) {
    WebCall call = ToCall(request, std::move(body));
    std::unique_lock lock(m_Lock);
    if (call.Method == "POST" && call.Path == "/control") {
        WriteReply(Control(call), false, response);
        // A release or a heal lets held answers go.
        m_Wake.notify_all();
        return;
    }
    m_Journal.Record("web", {{"method", call.Method},
                             {"path", call.Path},
                             {"type", call.Header("content-type")},
                             {"authorization", call.Header("authorization")},
                             {"body", call.Body.substr(0, c_MaxJournalledBody)}});
    const Fault fault = m_Faults.Take(call);
    if (fault.Delay.count() > 0) {
        // Waiting releases the lock, so other calls and commands go on meanwhile. The wake-up
        // after a command does not shorten the delay; a stop does.
        m_Wake.wait_for(lock, fault.Delay, [this] { return m_Stopping; });
    }
    m_Wake.wait(lock, [&] { return m_Stopping || !m_Faults.Holds(call); });
    if (fault.Endless) {
        WriteEndless(m_Closing, response);
    } else if (fault.Drip) {
        WriteDrip(m_Closing, response);
    } else if (fault.Oversized > 0 || fault.Digits > 0) {
        WriteOversized(std::max(fault.Oversized, fault.Digits), fault.Digits > 0, response);
    } else {
        // A fixed reply keeps the route's handler from running. Cutting a route's reply does not:
        // the handler does its work and the client sees half of the answer.
        WriteReply(fault.Reply ? *fault.Reply : Dispatch(call), fault.Cut, response);
    }
}

WebReply WebServer::Control(const WebCall& call) {
    try {
        return {200, m_Commands.Run(call.Body)};
    } catch (const std::exception& error) {
        return {400, error.what()};
    }
}

WebReply WebServer::Dispatch(WebCall& call) {
    for (const Entry& route : m_Routes) {
        std::smatch match;
        if (route.Method != call.Method || !std::regex_match(call.Path, match, route.Pattern)) {
            continue;
        }
        call.Captures.assign(match.begin() + 1, match.end());
        try {
            return route.Handler(call);
        } catch (const std::exception& error) {
            m_Journal.Record("web.error", {{"path", call.Path}, {"message", error.what()}});
            return {500, error.what()};
        }
    }
    return {404, "No stand-in serves this address"};
}

}  // namespace StandIns
