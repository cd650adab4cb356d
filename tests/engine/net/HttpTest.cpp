/*
 * Runs HTTP transfers against local servers that answer, stall, drip, break off or send too much,
 * and checks the result, the error text and what is left on disk. HttpTransfer works without
 * frames: Fetch blocks until the reply is there, and Start returns a transfer to Wait on.
 * WebRequest and TextureRequest finish only while frames run, so their tests go through Await.
 * Faults are set with StandIns::Command before the request they are meant for.
 */
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <unistd.h>

#include <future>

#include "engine/core/object/Frame.h"
#include "engine/core/storage/Files.h"
#include "engine/graphics/downloads/TextureRequest.h"
#include "engine/net/http/HttpSettings.h"
#include "engine/net/http/WebRequest.h"
#include "tests/support/base/BaseFixture.h"
#include "tests/support/net/DripServer.h"
#include "tests/support/net/HeldStream.h"
#include "tests/support/standins/StandIns.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

class Http : public Testing::BaseFixture {
protected:
    HttpResponse Ping() const { return HttpTransfer::Fetch(HttpRequest::Get(standIns.Url("/ping"))); }

    // Runs a Begin phase between looks at IsDone, since a request cannot finish without one.
    // ASSERT_TRUE needs a function that returns void, and on failure it leaves this function only.
    static void Await(const std::shared_ptr<WebRequest>& request) {
        ASSERT_TRUE(Testing::Eventually([&] { return request->IsDone(); }, [] { Frame::Run(FramePhase::Begin); }));
    }

    /// The reply to a GET from a server that sends exactly these bytes.
    static HttpResponse FetchRaw(const std::string& reply) {
        const int listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        // The port is left at zero, so the system picks a free one; getsockname then writes it
        // into address for the URL below.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), size), 0);
        listen(listener, 1);
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
        // Start and not Fetch: the reply is sent further down on this same thread, so a blocking
        // call here would wait for itself. The socket already listens, so the client can connect
        // before accept is reached.
        const auto transfer =
            HttpTransfer::Start(HttpRequest::Get(fmt::format("http://127.0.0.1:{}/", ntohs(address.sin_port))));

        const int connection = accept(listener, nullptr, nullptr);
        char request[1024];
        recv(connection, request, sizeof request, 0);
        // A client that refuses the reply may hang up before all of it is sent. Without
        // MSG_NOSIGNAL, the resulting SIGPIPE would end the whole test program.
        send(connection, reply.data(), reply.size(), MSG_NOSIGNAL);
        close(connection);
        close(listener);
        return transfer->Wait();
    }

    Testing::StandIns standIns;
};

TEST_F(Http, ARequestEndsOnlyInAFrame) {
    const auto request = WebRequest::Send(HttpRequest::Get(HttpSettings::InternetCheckUrl()));
    // This wait runs no frames. The transfer gets to its end in the background, yet the request
    // must stay InProgress until Await runs a frame.
    ASSERT_TRUE(Testing::Eventually([&] { return request->Progress() == 1.0f; }));
    EXPECT_FALSE(request->IsDone());
    EXPECT_EQ(request->Result(), WebResult::InProgress);
    Await(request);
    EXPECT_TRUE(request->Succeeded());
    EXPECT_EQ(request->Text(), "You are online.");
    EXPECT_EQ(request->Response().Header("Content-Type"), "text/plain");
}

TEST_F(Http, PostsFromManyThreadsNeedNoFrames) {
    std::vector<std::future<HttpResponse>> replies;
    for (int i = 0; i < 6; ++i) {
        HttpRequest request = HttpRequest::PostForm(standIns.Url("/nowhere"), "a+/=");
        request.SetHeader("Authorization", "Bearer t");
        // std::async stores its own copy of the request, so the loop's local may go. launch::async
        // gives each call a thread instead of deferring it to get().
        replies.push_back(std::async(std::launch::async, &HttpTransfer::Fetch, request));
    }
    // Collecting all six replies first makes sure that the server has seen every call before its
    // record is read.
    for (auto& reply : replies) {
        EXPECT_EQ(reply.get().Error, "404 Not Found");
    }
    const auto calls = standIns.Received("web");
    ASSERT_EQ(calls.size(), 6u);
    // PostForm escapes the whole text, the equals sign too, with lower-case hex: + becomes %2b, /
    // becomes %2f and = becomes %3d.
    EXPECT_EQ(calls[0].at("body"), "a%2b%2f%3d");
    EXPECT_EQ(calls[0].at("authorization"), "Bearer t");
}

TEST_F(Http, ErrorTextsDoNotDependOnTheServersPhrase) {
    const HttpResponse refused = FetchRaw("HTTP/1.1 403 \r\nContent-Length: 2\r\n\r\nno");
    EXPECT_EQ(refused.Result, WebResult::ProtocolError);
    // The phrase is made from the status code: the reply has none here, and "Back soon" is
    // replaced below. The body is kept although the result is an error.
    EXPECT_EQ(refused.Error, "403 Forbidden");
    EXPECT_EQ(refused.Body, "no");
    EXPECT_EQ(FetchRaw("HTTP/1.1 503 Back soon\r\nContent-Length: 0\r\n\r\n").Error, "503 Service Unavailable");
}

TEST_F(Http, TrailersJoinTheHeaders) {
    const HttpResponse reply =
        FetchRaw("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n2\r\nhi\r\n0\r\nGrpc-Status: 5\r\n\r\n");
    EXPECT_EQ(reply.Body, "hi");
    // The field comes after the closing zero chunk, and is found although its name was sent in
    // another case.
    EXPECT_EQ(reply.Header("grpc-status"), "5");
}

TEST_F(Http, AnUntrustedCertificateFailsBeforeAnythingIsSent) {
    const Testing::StandIns stranger;  // only its certificate is trusted now
    EXPECT_EQ(Ping().Result, WebResult::ConnectionError);
    const SettingOverride none("net.trusted_certificate", "");
    EXPECT_THAT(Ping().Error, testing::HasSubstr("certificate"));
    // This asks the first server, whose certificate is refused, so an empty record shows that
    // neither Ping got as far as sending its request.
    EXPECT_TRUE(standIns.Received("web").empty());
}

// The stand-ins' first flight of the handshake (its hello, certificate, proof and finish) is about 790 bytes: the relay
// passes none of it, part of the hello, part of the certificate or all but the end, and the real process is killed.
TEST_F(Http, AHandshakeThatAKillCutsFailsAsACutConnectionAndNotAsACertificate) {
    for (const std::size_t passed : {0, 60, 400, 700}) {
        Testing::StandIns server;
        // The port follows the last colon; the first one belongs to the scheme.
        const std::string address = server.Url("");
        const Testing::HeldStream held(std::stoi(address.substr(address.rfind(':') + 1)), passed);
        const auto transfer = HttpTransfer::Start(HttpRequest::Get(fmt::format("https://127.0.0.1:{}/", held.Port())));
        // The kill must wait until the server has sent more than the relay lets through. Only then
        // is the handshake cut at the chosen byte, with the rest held back.
        ASSERT_TRUE(Testing::Eventually([&] { return held.FromServer() > passed; }));
        server.Kill();
        EXPECT_EQ(transfer->Wait().Error, "SSL connect error") << passed << " bytes of the server's passed";
    }
}

TEST_F(Http, ASlowServerCanBeTimedOutOrAborted) {
    // The delay stays in force for the whole test, so the timeout of the request, the abort and
    // the timeout from the settings each meet a server that is still silent.
    standIns.Command("delay /ping 100000");
    HttpRequest hasty = HttpRequest::Get(standIns.Url("/ping"));
    hasty.Timeout = std::chrono::milliseconds(50);
    EXPECT_EQ(HttpTransfer::Fetch(hasty).Error, "Request timeout");

    const auto request = WebRequest::Send(HttpRequest::Get(standIns.Url("/ping")));
    request->Abort();
    // An aborted request also needs a frame before it is done.
    Await(request);
    EXPECT_EQ(request->Result(), WebResult::ConnectionError);
    EXPECT_EQ(request->Error(), "Request aborted");

    const SettingOverride impatient("net.timeout", "1");
    EXPECT_EQ(Ping().Error, "Request timeout");
}

// Two bytes at a time keep above the stall limit: only the whole-answer deadline ends it, in memory and into a file.
TEST_F(Http, AServerThatDripsIsLeftAtTheDeadline) {
    const Testing::DripServer drip;
    const SettingOverride deadline("net.deadline", "1");
    for (const bool toFile : {false, true}) {
        HttpRequest request = HttpRequest::Get(drip.Url() + "/answer");
        request.ReplyCap = 1024;
        if (toFile) {
            request.DownloadPath = TempFolder() / "downloads/file";
        }
        const HttpResponse answer = HttpTransfer::Fetch(request);
        // ConnectionError tells the deadline from the cap: an answer past ReplyCap would give
        // DataProcessingError.
        EXPECT_EQ(answer.Result, WebResult::ConnectionError) << "to a file: " << toFile;
        EXPECT_EQ(answer.Error, "Request timeout");
    }
    EXPECT_FALSE(fs::exists(TempFolder() / "downloads/file"));
    // One connection for each pass of the loop, in memory and to a file.
    EXPECT_TRUE(Testing::Eventually([&] { return drip.Closed() == 2; })) << "the connections are let go";
}

TEST_F(Http, AFailedDownloadLeavesTheOldFile) {
    HttpRequest request = HttpRequest::Get(standIns.Url("/ping"));
    request.DownloadPath = WriteFile("downloads/file", "old");
    // The first fault breaks the connection, the second is an answer with an error status. Neither
    // may touch the file. A fault is used up by one request, which is why the Fetch after the loop
    // succeeds without a reset.
    for (const char* fault : {"fail /ping cut", "fail /ping 500"}) {
        standIns.Command(fault);
        EXPECT_NE(HttpTransfer::Fetch(request).Result, WebResult::Success);
        EXPECT_EQ(Files::ReadText(request.DownloadPath), "old");
    }
    EXPECT_EQ(HttpTransfer::Fetch(request).Result, WebResult::Success);
    EXPECT_EQ(Files::ReadText(request.DownloadPath), "pong");
    // A single entry means that the failed attempts left no partial files beside the finished one.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(TempFolder() / "downloads"), {}), 1);
}

TEST_F(Http, OnlyAnImageBecomesATexture) {
    HttpRequest image =
        HttpRequest::Get("file://" + WriteFile("a.png", ToText(Texture2D::Create(3, 2)->EncodeToPNG())).string());
    image.AllowLocalFile = true;
    const auto good = TextureRequest::Send(image);
    const auto bad = TextureRequest::Send(HttpRequest::Get(standIns.Url("/ping")));
    Await(good);
    Await(bad);
    EXPECT_EQ(good->GetTexture()->Width(), 3);
    // The transfer itself works, but "pong" is not an image, so the failure comes from the
    // decoding step and there is no texture.
    EXPECT_EQ(bad->Result(), WebResult::DataProcessingError);
    EXPECT_FALSE(bad->GetTexture());
}

// A file of some kilobytes that decodes to 16 MB and a row more: refused before its pixels are made.
TEST_F(Http, APictureWhosePixelsPassTheCapIsRefused) {
    constexpr int c_Side = 2048;
    // 2048 x 2048 pixels of 4 bytes are exactly 16 MB, and the extra row adds 8192 bytes. The
    // buffer is all zeros, so it packs into a small PNG.
    const Bitmap blank{c_Side, c_Side + 1, std::vector<uint8_t>(std::size_t{c_Side} * (c_Side + 1) * 4)};
    const std::vector<uint8_t> file = blank.EncodePng();
    // Keeps the test honest: with a file this small, the refusal must come from the size of the
    // picture and not from that of the download.
    ASSERT_LT(file.size(), 1024 * 1024);
    HttpRequest image = HttpRequest::Get("file://" + WriteFile("large.png", ToText(file)).string());
    image.AllowLocalFile = true;
    const auto request = TextureRequest::Send(image);
    Await(request);
    EXPECT_EQ(request->Result(), WebResult::DataProcessingError);
    EXPECT_THAT(request->Response().Error, testing::HasSubstr("2048 x 2049 pixels is larger than 16 MB"));
    EXPECT_FALSE(request->GetTexture());
}

TEST_F(Http, LocalFilesAndInjectedHeadersAreRefused) {
    HttpRequest local = HttpRequest::Get("file://" + WriteFile("secret", "text").string());
    EXPECT_EQ(HttpTransfer::Fetch(local).Result, WebResult::ConnectionError);
    // The same request now succeeds, so the flag alone decides whether a file URL is read.
    local.AllowLocalFile = true;
    EXPECT_EQ(HttpTransfer::Fetch(local).Body, "text");

    HttpRequest injected = HttpRequest::Get(standIns.Url("/ping"));
    // The line break would end X-Name and start a header of its own. The request fails as a whole;
    // the value is not trimmed and sent.
    injected.SetHeader("X-Name", "a\r\nAuthorization: b");
    EXPECT_EQ(HttpTransfer::Fetch(injected).Result, WebResult::ConnectionError);
}

// Endless: chunked and without a length, so the byte past the cap ends it. Oversized: whole, with a length that is
// refused before its body is read. Either way nothing of it is handed on, and a file is left as it was.
TEST_F(Http, AnAnswerPastItsCapIsRefusedWholeInMemoryAndInAFile) {
    constexpr std::size_t c_Cap = 1024 * 1024;
    const fs::path file = WriteFile("downloads/file", "old");
    for (const char* fault : {"endless", "oversized=1.01", "oversized=40"}) {
        for (const bool toFile : {false, true}) {
            // Set again in each pass, because a fault lasts for one request only.
            standIns.Command(fmt::format("fail /ping {}", fault));
            HttpRequest request = HttpRequest::Get(standIns.Url("/ping"));
            request.ReplyCap = c_Cap;
            if (toFile) {
                request.DownloadPath = file;
            }
            const HttpResponse answer = HttpTransfer::Fetch(request);
            EXPECT_EQ(answer.Result, WebResult::DataProcessingError) << fault << " to a file: " << toFile;
            EXPECT_EQ(answer.Error, "The answer is larger than 1 MB") << fault;
            EXPECT_TRUE(answer.Body.empty()) << fault;
            // Checked after the in-memory passes too, where the file must not change either.
            EXPECT_EQ(Files::ReadText(file), "old") << fault;
        }
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(TempFolder() / "downloads"), {}), 1) << "no part is left";

    // The cap is inclusive. The number counts megabytes, so 1 gives a body of exactly c_Cap bytes,
    // while 1.01 above is just past it.
    standIns.Command("fail /ping oversized=1");
    HttpRequest whole = HttpRequest::Get(standIns.Url("/ping"));
    whole.ReplyCap = c_Cap;
    EXPECT_EQ(HttpTransfer::Fetch(whole).Body.size(), c_Cap) << "an answer of exactly the cap is whole";
    EXPECT_EQ(Ping().Body, "pong");
}

TEST_F(Http, EndlessHeadersAreRefused) {
    std::string reply = "HTTP/1.1 200 OK\r\n";
    // Each line is 1012 bytes, so 304 of them are added before the text passes 300 KB. The reply
    // is otherwise well formed and complete, which leaves the size of its headers as the reason
    // for the refusal.
    while (reply.size() < 300 * 1024) {
        reply += "X-Filler: " + std::string(1000, 'a') + "\r\n";
    }
    const HttpResponse answer = FetchRaw(reply + "Content-Length: 2\r\n\r\nhi");
    EXPECT_EQ(answer.Result, WebResult::DataProcessingError);
    // The fields that arrived before the limit are dropped as well, not handed on as a partial
    // set.
    EXPECT_TRUE(answer.Headers.empty());
    EXPECT_TRUE(answer.Body.empty());
}

}  // namespace
}  // namespace Engine
