#include "standins/pairing/Pairing.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <random>

#include "engine/core/crypto/Base64.h"
#include "engine/core/crypto/Crypto.h"
#include "engine/core/text/Strings.h"

namespace StandIns {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Pairing::Registration, TitleId, Platform, Address, Port, PairingCode, ConnectionKey,
                                   Seed, EncryptionKey, AuthenticationKey)

namespace {

using Form = std::map<std::string, std::string>;

const Registered<Pairing> c_Pairing;

/// Undoes form encoding, in which a bare "+" is a space and so spoils unescaped Base64.
std::optional<std::string> Unescape(std::string_view text) {
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+' || text[i] == '=') {
            return std::nullopt;
        }
        if (text[i] != '%') {
            plain += text[i];
            continue;
        }
        const auto byte = Engine::Strings::FromHex(text.substr(i + 1, 2));
        if (!byte || byte->size() != 1) {
            return std::nullopt;
        }
        plain += static_cast<char>(byte->front());
        i += 2;
    }
    return plain;
}

/// The fields of a post; none when it is not an escaped Base64 text of "name=value&..." from client version 1.0.
std::optional<Form> ReadForm(const WebCall& call) {
    const auto base64 = Unescape(call.Body);
    const auto text = base64 ? Engine::Base64::DecodeText(*base64) : std::nullopt;
    if (!text || call.Header("content-type") != "application/x-www-form-urlencoded") {
        return std::nullopt;
    }
    Form form;
    for (const std::string& field : Engine::Strings::Split(*text, '&')) {
        const std::size_t equals = field.find('=');
        if (equals != std::string::npos) {
            form[field.substr(0, equals)] = field.substr(equals + 1);
        }
    }
    if (form["clientVersion"] != "1.0" || form["platform"].empty()) {
        return std::nullopt;
    }
    return form;
}

WebReply Granted(const nlohmann::json& result) {
    const nlohmann::json reply{{"success", true}, {"message", "OK"}, {"result", Engine::Base64::Encode(result.dump())}};
    return WebReply::Json(reply.dump());
}

}  // namespace

Pairing::Pairing(World& world) : m_World(world), m_Consoles(world.LoadState("pairing").get<decltype(m_Consoles)>()) {
    world.Route("POST", "/companionconnect", [this](const WebCall& call) { return ConnectCompanion(call); });
    world.Route("POST", "/consoleconnect", [this](const WebCall& call) { return ConnectConsole(call); });
    world.Route("GET", "/ping", [](const WebCall&) { return WebReply{200, "pong"}; });
    world.Publish("pairing.host", world.WebHost());
}

Pairing::Registration Pairing::Register(Registration console, bool renew) {
    Registration& known = m_Consoles[console.TitleId];
    if (renew || known.PairingCode.empty()) {
        std::random_device random;
        std::string code;
        do {
            code = std::to_string(std::uniform_int_distribution(1000, 9999)(random));
        } while (FindByCode(code));
        known.PairingCode = code;
        known.ConnectionKey = Engine::Strings::ToHex(Engine::Crypto::RandomBytes(12));
        known.Seed = std::uniform_int_distribution<int>()(random);
        known.EncryptionKey = Engine::Base64::Encode(Engine::Crypto::RandomBytes(32));
        known.AuthenticationKey = Engine::Base64::Encode(Engine::Crypto::RandomBytes(32));
    }
    known.TitleId = console.TitleId;
    known.Platform = console.Platform;
    known.Address = console.Address;
    known.Port = console.Port;
    m_World.SaveState("pairing", m_Consoles);
    return known;
}

WebReply Pairing::ConnectCompanion(const WebCall& call) {
    std::optional<Form> form = ReadForm(call);
    const std::string app = form ? (*form)["companionCode"] : "";
    if (app != "COMPANION2024" && app != "COMPANION2025") {
        m_World.GetTerminal().Say("pairing", "Refused a malformed request");
        return {403};
    }
    m_World.GetJournal().Record("pairing.companion", *form);

    const Registration* console = FindByCode((*form)["pairingCode"]);
    m_World.GetTerminal().Say("pairing", console ? "A phone gave the right code" : "A phone gave a wrong code");
    if (!console) {
        return WebReply::Json(R"({"success":false,"message":"Unknown pairing code"})");
    }
    return Granted({{"code", console->ConnectionKey},
                    {"gameLocalIp", console->Address},
                    {"gameLocalPort", console->Port},
                    {"seed", console->Seed},
                    {"encKey", console->EncryptionKey},
                    {"authKey", console->AuthenticationKey},
                    {"platform", console->Platform},
                    {"titleId", console->TitleId},
                    {"version", "1.0"}});
}

WebReply Pairing::ConnectConsole(const WebCall& call) {
    std::optional<Form> form = ReadForm(call);
    const int port = form ? std::atoi((*form)["localPort"].c_str()) : 0;
    if (port <= 0 || (*form)["titleId"].empty()) {
        return {403};
    }
    m_World.GetJournal().Record("pairing.console", *form);
    const Registration console = Register({(*form)["titleId"], (*form)["platform"], (*form)["localIp"], port});
    return Granted({{"code", console.PairingCode},
                    {"connectionCode", console.ConnectionKey},
                    {"seed", console.Seed},
                    {"encKey", console.EncryptionKey},
                    {"authKey", console.AuthenticationKey}});
}

const Pairing::Registration* Pairing::FindByCode(const std::string& code) const {
    for (const auto& [title, console] : m_Consoles) {
        if (console.PairingCode == code) {
            return &console;
        }
    }
    return nullptr;
}

}  // namespace StandIns
