#pragma once

#include "link/entity/LiteNetEntity.h"

namespace Quorvel::LiteNetNetworking {

/// An entity that listens on its configuration's port.
class LiteNetServer : public LiteNetEntity {
public:
    void ConfigureEntity(const LiteNetEntityConfig& config) override;
    /// Returns the port that it listens on, which for the configured port 0 is any free one; 0 when it cannot listen.
    int StartServer();

private:
    int _listeningPort = 0;
};

}  // namespace Quorvel::LiteNetNetworking
