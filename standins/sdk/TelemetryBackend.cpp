#include <fmt/format.h>

#include "engine/core/text/Strings.h"
#include "standins/sdk/SdkBackend.h"

namespace StandIns {
namespace {

constexpr const char* c_TelemetryService = "Kavrin.Api.Telemetry.TelemetryApi";
constexpr int c_MalformedPack = 3;
constexpr int c_UnknownTelemetryCall = 12;
constexpr std::size_t c_EntrySize = 12;

std::int32_t ReadInt32(const std::string& block, std::size_t at) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i) {
        value = (value << 8) | static_cast<unsigned char>(block[at + static_cast<std::size_t>(i)]);
    }
    return static_cast<std::int32_t>(value);
}

/// The telemetry service: reads each pack's index and events with its own code and notes every event it holds.
class TelemetryBackend : public Service {
public:
    explicit TelemetryBackend(World& world) : m_World(world) {
        SdkBackend::RouteCalls(world, c_TelemetryService,
                               [this](const WebCall& call, const std::string& method) { return Serve(call, method); });
    }

    void Start() override { m_Backend = &m_World.Get<SdkBackend>(); }

private:
    WebReply Serve(const WebCall& call, const std::string& method) {
        if (method != "SendTelemetryPack") {
            return SdkBackend::Status(c_UnknownTelemetryCall, "The call " + method + " is not served here");
        }
        try {
            const ProtoMessage request = ProtoMessage::Read(UnframeCall(call.Body));
            const auto user = m_Backend->CheckUser(call, request.Message(1));
            if (std::holds_alternative<WebReply>(user)) {
                return std::get<WebReply>(user);
            }
            const std::string pack = std::to_string(request.Message(2).Number(2));
            const std::string entries = request.Text(3);
            const std::string data = request.Text(4);
            if (entries.size() % c_EntrySize != 0 || request.Number(5) != 2) {
                return SdkBackend::Status(c_MalformedPack, "The pack's index is cut or its generation unknown");
            }
            for (std::size_t at = 0; at < entries.size(); at += c_EntrySize) {
                const auto length = static_cast<std::size_t>(ReadInt32(entries, at + 4));
                const auto offset = static_cast<std::size_t>(ReadInt32(entries, at + 8));
                if (offset > data.size() || length > data.size() - offset) {
                    return SdkBackend::Status(c_MalformedPack, "An event lies outside the pack's data");
                }
                const ProtoMessage event = ProtoMessage::Read(std::string_view(data).substr(offset, length));
                m_World.GetJournal().Record("sdk.telemetry",
                                            {{"pack", pack}, {"type", event.Text(1)}, {"uid", event.Text(2)}});
            }
            return SdkBackend::Reply(ProtoWriter());
        } catch (const ProtoError& error) {
            return SdkBackend::Status(c_MalformedPack, error.what());
        }
    }

    World& m_World;
    SdkBackend* m_Backend = nullptr;
};

const Registered<TelemetryBackend> c_TelemetryBackend;

}  // namespace
}  // namespace StandIns
