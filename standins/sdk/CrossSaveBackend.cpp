#include "standins/sdk/CrossSaveBackend.h"

#include <fmt/format.h>

#include <chrono>

#include "engine/core/crypto/Guid.h"
#include "engine/core/text/Strings.h"

namespace StandIns {
namespace {

const Registered<CrossSaveBackend> c_CrossSaveBackend;

constexpr const char* c_CrossSaveService = "Kavrin.Api.CrossSave.CrossSaveApi";
constexpr int c_MalformedSave = 3;
constexpr int c_UnknownSaveCall = 12;
constexpr int c_TransferNotValid = 23301;
constexpr int c_SnapshotNotFound = 23305;
constexpr int c_CooldownSeconds = 30;

std::int64_t NowSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

}  // namespace

CrossSaveBackend::CrossSaveBackend(World& world) : m_World(world) {
    SdkBackend::RouteCalls(world, c_CrossSaveService,
                           [this](const WebCall& call, const std::string& method) { return Serve(call, method); });
}

void CrossSaveBackend::Start() {
    m_Backend = &m_World.Get<SdkBackend>();
}

WebReply CrossSaveBackend::Serve(const WebCall& call, const std::string& method) {
    ProtoMessage request;
    try {
        request = ProtoMessage::Read(UnframeCall(call.Body));
    } catch (const ProtoError& error) {
        return SdkBackend::Status(c_MalformedSave, error.what());
    }
    const ProtoMessage userContext = request.Message(1);
    const auto user = m_Backend->CheckUser(call, userContext);
    if (std::holds_alternative<WebReply>(user)) {
        return std::get<WebReply>(user);
    }
    const std::string& userId = std::get<std::string>(user);
    const std::string sessionId = userContext.Message(1).Text(4);
    m_World.GetJournal().Record("sdk.crosssave", {{"call", method}});

    if (method == "SubmitSnapshot") {
        const ProtoField* snapshot = request.Find(2);
        m_Snapshots[userId] = {snapshot != nullptr ? snapshot->Bytes : std::string(), sessionId,
                               Engine::Guid::New().ToString(), NowSeconds()};
        return SdkBackend::Reply(ProtoWriter().Message(1, ProtoWriter().Number(1, c_CooldownSeconds)));
    }
    const auto found = m_Snapshots.find(userId);
    // A session is offered what another session of its user submitted.
    const bool offered = found != m_Snapshots.end() && found->second.SessionId != sessionId;
    if (method == "GetTransferInfo") {
        if (!offered) {
            return SdkBackend::Reply(ProtoWriter());
        }
        const ProtoMessage snapshot = ProtoMessage::Read(found->second.Bytes);
        const ProtoWriter created = ProtoWriter().Number(1, found->second.SubmittedAt);
        return SdkBackend::Reply(ProtoWriter()
                                     .Text(1, found->second.TransferId)
                                     .Text(2, snapshot.Text(2))
                                     .Text(3, snapshot.Text(3))
                                     .Number(4, 7)
                                     .Number(5, 100)
                                     .Message(6, created)
                                     .Message(7, created));
    }
    if (method == "CompleteTransfer" || method == "SkipTransfer") {
        if (!offered) {
            return SdkBackend::Status(c_SnapshotNotFound, "Appropriate snapshot not found.");
        }
        if (request.Text(2) != found->second.TransferId) {
            return SdkBackend::Status(c_TransferNotValid, "Transfer is not valid.");
        }
        const std::string bytes = found->second.Bytes;
        m_Snapshots.erase(found);
        if (method == "SkipTransfer") {
            return SdkBackend::Reply(ProtoWriter());
        }
        return SdkBackend::Reply(ProtoWriter().Bytes(1, bytes));
    }
    return SdkBackend::Status(c_UnknownSaveCall, "The call " + method + " is not served here");
}

}  // namespace StandIns
