#include "standins/sdk/ContainerBackend.h"

#include <fmt/format.h>

#include "engine/core/crypto/Guid.h"
#include "engine/core/text/Strings.h"

namespace StandIns {
namespace {

const Registered<ContainerBackend> c_ContainerBackend;

constexpr const char* c_ContainerService = "Kavrin.Api.ContainerTransfer.ContainerTransferApi";
constexpr int c_MalformedContainerCall = 3;
constexpr int c_UnknownContainerCall = 12;
constexpr int c_IsCommitted = 23650;
constexpr int c_DoesNotExist = 23652;

}  // namespace

ContainerBackend::ContainerBackend(World& world) : m_World(world) {
    SdkBackend::RouteCalls(world, c_ContainerService,
                           [this](const WebCall& call, const std::string& method) { return Serve(call, method); });
}

void ContainerBackend::Start() {
    m_Backend = &m_World.Get<SdkBackend>();
}

WebReply ContainerBackend::Serve(const WebCall& call, const std::string& method) {
    ProtoMessage request;
    try {
        request = ProtoMessage::Read(UnframeCall(call.Body));
    } catch (const ProtoError& error) {
        return SdkBackend::Status(c_MalformedContainerCall, error.what());
    }
    const auto user = m_Backend->CheckUser(call, request.Message(1));
    if (std::holds_alternative<WebReply>(user)) {
        return std::get<WebReply>(user);
    }
    const std::string upload = std::get<std::string>(user) + "/" + request.Text(2);
    m_World.GetJournal().Record("sdk.container", {{"call", method}});

    if (method == "UploadChunks") {
        if (m_Committed.contains(upload)) {
            return SdkBackend::Status(c_IsCommitted, "Container is committed already.");
        }
        for (const ProtoField& field : request.Fields()) {
            if (field.Number == 3 && field.Type == 2) {
                m_Uploads[upload][static_cast<int>(ProtoMessage::Read(field.Bytes).Number(1))] = field.Bytes;
            }
        }
        return SdkBackend::Reply(ProtoWriter());
    }
    if (method == "CommitUpload") {
        // The first commit moved the upload into its container: a second one meets that, not a missing upload.
        if (m_Committed.contains(upload)) {
            return SdkBackend::Status(c_IsCommitted, "Container is committed already.");
        }
        const auto found = m_Uploads.find(upload);
        if (found == m_Uploads.end()) {
            return SdkBackend::Status(c_DoesNotExist, "Container doesn't exist.");
        }
        const std::string containerId = Engine::Guid::New().ToString();
        m_Containers[containerId] = std::move(found->second);
        m_Uploads.erase(found);
        m_Committed.insert(upload);
        return SdkBackend::Reply(ProtoWriter().Text(1, containerId));
    }
    const auto container = m_Containers.find(request.Text(2));
    if (container == m_Containers.end()) {
        return SdkBackend::Status(c_DoesNotExist, "Container doesn't exist.");
    }
    if (method == "GetContainerInfo") {
        ProtoWriter reply;
        for (const auto& [number, bytes] : container->second) {
            const ProtoMessage chunk = ProtoMessage::Read(bytes);
            reply.Message(1, ProtoWriter()
                                 .Number(1, number)
                                 .Text(2, chunk.Text(2))
                                 .Number(3, static_cast<std::int64_t>(chunk.Text(3).size())));
        }
        return SdkBackend::Reply(reply);
    }
    if (method == "DownloadChunks") {
        // The numbers come packed or one to a field.
        std::vector<int> numbers;
        for (const ProtoField& field : request.Fields()) {
            if (field.Number == 3 && field.Type == 0) {
                numbers.push_back(static_cast<int>(field.Varint));
            } else if (field.Number == 3 && field.Type == 2) {
                const ProtoMessage packed = ProtoMessage::ReadPacked(field.Bytes);
                for (const ProtoField& value : packed.Fields()) {
                    numbers.push_back(static_cast<int>(value.Varint));
                }
            }
        }
        ProtoWriter reply;
        for (const int number : numbers) {
            const auto chunk = container->second.find(number);
            if (chunk != container->second.end()) {
                reply.Bytes(1, chunk->second);
            }
        }
        return SdkBackend::Reply(reply);
    }
    return SdkBackend::Status(c_UnknownContainerCall, "The call " + method + " is not served here");
}

}  // namespace StandIns
