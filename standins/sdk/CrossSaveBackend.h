#pragma once

#include <map>
#include <string>

#include "standins/sdk/SdkBackend.h"

namespace StandIns {

/// The cross-save service: keeps the last snapshot that each user submitted, as bytes, and offers it as a transfer to
/// the user's other sessions until one of them completes or skips it.
class CrossSaveBackend : public Service {
public:
    explicit CrossSaveBackend(World& world);
    void Start() override;

private:
    struct Snapshot {
        std::string Bytes;  // the snapshot message as the client wrote it
        std::string SessionId;
        std::string TransferId;
        std::int64_t SubmittedAt = 0;
    };

    WebReply Serve(const WebCall& call, const std::string& method);

    World& m_World;
    SdkBackend* m_Backend = nullptr;
    std::map<std::string, Snapshot> m_Snapshots;  // by user
};

}  // namespace StandIns
