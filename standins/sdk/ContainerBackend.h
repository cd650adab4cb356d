#pragma once

#include <map>
#include <set>
#include <string>

#include "standins/sdk/SdkBackend.h"

namespace StandIns {

/// The container transfer service: gathers the chunks of each user's uploads, turns an upload into a container on
/// commit and hands chunks back by number. Chunks are kept as the bytes that arrived.
class ContainerBackend : public Service {
public:
    explicit ContainerBackend(World& world);
    void Start() override;

private:
    using Chunks = std::map<int, std::string>;  // number to the chunk's message bytes

    WebReply Serve(const WebCall& call, const std::string& method);

    World& m_World;
    SdkBackend* m_Backend = nullptr;
    std::map<std::string, Chunks> m_Uploads;     // by user and upload id
    std::map<std::string, Chunks> m_Containers;  // by container id
    std::set<std::string> m_Committed;           // uploads that became containers
};

}  // namespace StandIns
