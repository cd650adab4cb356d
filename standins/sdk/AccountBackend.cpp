#include "standins/sdk/AccountBackend.h"

#include <fmt/format.h>
#include <qrencode.h>
#include <stb_image_write.h>

#include <memory>

#include "engine/core/crypto/Base64.h"
#include "engine/core/crypto/Crypto.h"
#include "engine/core/text/Strings.h"

namespace StandIns {
namespace {

const Registered<AccountBackend> c_AccountBackend;

constexpr const char* c_AccountService = "Kavrin.Api.Account.AccountApi";
constexpr int c_MalformedAccountCall = 3;
constexpr int c_UnknownAccountCall = 12;
constexpr int c_CodeNotFound = 20002;
constexpr int c_BadContext = 22100;
constexpr int c_ModulePixels = 4;
constexpr int c_QuietModules = 4;
constexpr int c_LinkStatusNotLinked = 1;
constexpr int c_LinkStatusLinked = 2;
constexpr int c_QrCodeTypeRegistration = 1;

void AppendPng(void* target, void* data, int size) {
    static_cast<std::string*>(target)->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
}

}  // namespace

AccountBackend::AccountBackend(World& world) : m_World(world) {
    SdkBackend::RouteCalls(world, c_AccountService,
                           [this](const WebCall& call, const std::string& method) { return Serve(call, method); });
    world.GetCommands().Add("sdk link", "CODE NAME", "Finish the registration behind a code as that player",
                            [this](const Arguments& arguments) {
                                const auto found = m_Codes.find(arguments.Text(0));
                                if (found == m_Codes.end()) {
                                    throw CommandError("No such registration code");
                                }
                                found->second.LinkedName = arguments.Text(1);
                                return "";
                            });
}

void AccountBackend::Start() {
    m_Backend = &m_World.Get<SdkBackend>();
}

std::string AccountBackend::QrPicture(const std::string& text) {
    const std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
        QRcode_encodeString(text.c_str(), 0, QR_ECLEVEL_M, QR_MODE_8, 1), &QRcode_free);
    if (!code) {
        return {};
    }
    const int modules = code->width + 2 * c_QuietModules;
    const int side = modules * c_ModulePixels;
    std::string pixels(static_cast<std::size_t>(side * side), static_cast<char>(255));
    for (int y = 0; y < code->width; ++y) {
        for (int x = 0; x < code->width; ++x) {
            if ((code->data[y * code->width + x] & 1) == 0) {
                continue;
            }
            for (int dy = 0; dy < c_ModulePixels; ++dy) {
                const int row = (y + c_QuietModules) * c_ModulePixels + dy;
                const int column = (x + c_QuietModules) * c_ModulePixels;
                std::fill_n(pixels.begin() + row * side + column, c_ModulePixels, '\0');
            }
        }
    }
    std::string png;
    stbi_write_png_to_func(&AppendPng, &png, side, side, 1, pixels.data(), side);
    return png;
}

WebReply AccountBackend::Serve(const WebCall& call, const std::string& method) {
    ProtoMessage request;
    try {
        request = ProtoMessage::Read(UnframeCall(call.Body));
    } catch (const ProtoError& error) {
        return SdkBackend::Status(c_MalformedAccountCall, error.what());
    }
    const auto user = m_Backend->CheckUser(call, request.Message(1));
    if (std::holds_alternative<WebReply>(user)) {
        return std::get<WebReply>(user);
    }
    m_World.GetJournal().Record("sdk.account", {{"call", method}});

    if (method == "GetRegistrationQRCode") {
        std::string code = request.Text(3);
        if (code.empty()) {
            code = Engine::Strings::ToHex(Engine::Crypto::RandomBytes(4));
        }
        m_Codes.try_emplace(code, Registration{std::get<std::string>(user), {}});
        std::string link = fmt::format("https://{}/register/{}", m_World.WebHost(), code);
        if (const ProtoField* context = request.Find(2)) {
            link +=
                "?context=" + Engine::Base64::EncodeUrl(Engine::AsBytes(ProtoMessage::Read(context->Bytes).Text(1)));
        }
        const std::string picture = QrPicture(link);
        if (picture.empty()) {
            return SdkBackend::Status(c_BadContext, "Cannot generate Qr code for passed context.");
        }
        ProtoWriter reply;
        reply.Text(1, link)
            .Bytes(2, picture)
            .Text(3, code)
            .Number(4, c_LinkStatusNotLinked)
            .Number(5, 300)
            .Message(6, ProtoWriter().Number(1, 1).Number(2, 60).Number(3, 2))
            .Message(6, ProtoWriter().Number(1, 2).Number(2, 240).Number(3, 10))
            .Message(7, ProtoWriter())
            .Number(9, c_QrCodeTypeRegistration);
        return SdkBackend::Reply(reply);
    }
    if (method == "GetRegistrationStatus") {
        const auto found = m_Codes.find(request.Text(2));
        if (found == m_Codes.end() || found->second.User != std::get<std::string>(user)) {
            return SdkBackend::Status(c_CodeNotFound, "No such registration code");
        }
        if (found->second.LinkedName.empty()) {
            return SdkBackend::Reply(ProtoWriter().Number(1, c_LinkStatusNotLinked));
        }
        return SdkBackend::Reply(ProtoWriter()
                                     .Number(1, c_LinkStatusLinked)
                                     .Message(2, ProtoWriter().Text(1, found->second.LinkedName).Text(2, "#0001")));
    }
    return SdkBackend::Status(c_UnknownAccountCall, "The call " + method + " is not served here");
}

}  // namespace StandIns
