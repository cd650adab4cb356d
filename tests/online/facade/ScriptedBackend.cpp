#include "tests/online/facade/ScriptedBackend.h"

#include <brotli/encode.h>

#include <stdexcept>

#include "engine/core/reflection/Json.h"

namespace Testing {
namespace {

std::string Quoted(const std::string& text) {
    return Engine::Json::Write(Engine::Node(text));
}

// One word of a stand-in command: single quotes, since the JSON inside holds double ones.
std::string Word(const std::string& text) {
    if (text.find('\'') != std::string::npos) {
        throw std::invalid_argument("A scripted answer cannot hold a single quote");
    }
    return "'" + text + "'";
}

std::string Compressed(const std::string& text) {
    std::vector<uint8_t> buffer(BrotliEncoderMaxCompressedSize(text.size()) + 16);
    size_t size = buffer.size();
    if (BrotliEncoderCompress(BROTLI_DEFAULT_QUALITY, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_TEXT, text.size(),
                              reinterpret_cast<const uint8_t*>(text.data()), &size, buffer.data()) != BROTLI_TRUE) {
        throw std::runtime_error("Brotli refused the answer");
    }
    std::string list = "[";
    for (size_t index = 0; index < size; ++index) {
        list += (index > 0 ? "," : "") + std::to_string(buffer[index]);
    }
    return list + "]";
}

}  // namespace

ScriptedBackend::ScriptedBackend()
    : m_BackendUrl("online.backend_url", m_StandIns.Url("/backend/{titleId}")),
      m_ConfigHost2025("online.config_host_2025", m_StandIns.Url("/zr2025")),
      m_ConfigHost2024("online.config_host_2024", m_StandIns.Url("/zr2024")) {}

void ScriptedBackend::Reply(const std::string& match, int status, const std::string& body) const {
    m_StandIns.Command("reply " + Word(match) + " " + std::to_string(status) + " " + Word(body));
}

void ScriptedBackend::ServeEnvironment(Engine::Edition edition, const std::string& titleId) const {
    const std::string folder = edition == Engine::Edition::ZR2024 ? "/zr2024" : "/zr2025";
    const std::string document = R"({"env":[{"titleId":)" + Quoted(titleId) + R"(,"cdnPrivateAddress":)" +
                                 Quoted(m_StandIns.Url("/private")) + R"(,"cdnPublicAddress":)" +
                                 Quoted(m_StandIns.Url("/public")) +
                                 R"(,"version":"1.0","customFuncsGeneratePlaystreamEvents":true}]})";
    Reply(folder + "/config/Android.json", 200, document);
}

void ScriptedBackend::AnswerTime(const Engine::DateTime& utc) const {
    Answer("/Client/GetTime", R"({"Time":)" + Quoted(utc.ToString("o")) + "}");
}

void ScriptedBackend::Answer(const std::string& match, const std::string& data) const {
    const std::string body = R"({"code":200,"status":"OK","data":)" + data + "}";
    m_StandIns.Command("reply " + Word(match) + " 200 " + Word(body));
}

void ScriptedBackend::Refuse(const std::string& match, int errorCode, const std::string& message) const {
    const std::string body = R"({"code":400,"status":"BadRequest","error":"Refused","errorCode":)" +
                             std::to_string(errorCode) + R"(,"errorMessage":)" + Quoted(message) + "}";
    m_StandIns.Command("reply " + Word(match) + " 400 " + Word(body));
}

void ScriptedBackend::AnswerCloud(const std::string& function, const std::string& answer) const {
    const std::string result = R"({"FunctionName":)" + Quoted(function) + R"(,"FunctionResult":{"APICall":)" +
                               Quoted(function) + R"(,"Value":{"type":"Buffer","data":)" + Compressed(answer) + "}}}";
    Answer("\"FunctionName\":" + Quoted(function), result);
}

void ScriptedBackend::Delay(const std::string& match, int milliseconds) const {
    m_StandIns.Command("delay " + Word(match) + " " + std::to_string(milliseconds));
}

std::vector<std::string> ScriptedBackend::Bodies(const std::string& pathEnd) const {
    std::vector<std::string> bodies;
    for (const StandIns::Entry& call : m_StandIns.Received("web")) {
        const std::string& path = call.at("path");
        if (path.size() >= pathEnd.size() && path.compare(path.size() - pathEnd.size(), pathEnd.size(), pathEnd) == 0) {
            bodies.push_back(call.at("body"));
        }
    }
    return bodies;
}

std::string ScriptedBackend::LoginAnswer(const std::string& playFabId, const std::string& ticket) {
    return R"({"PlayFabId":)" + Quoted(playFabId) + R"(,"SessionTicket":)" + Quoted(ticket) +
           R"(,"NewlyCreated":false})";
}

}  // namespace Testing
