#pragma once

#include <string>

#include "engine/content/Asset.h"
#include "engine/net/udp/UdpHost.h"

namespace Quorvel::LiteNetNetworking {

/// A check that a connection request must pass. An entity holds it by handle, so it must also be an Engine::Owner.
class IRequestControl {
public:
    virtual ~IRequestControl() = default;

    virtual bool Accept(Engine::UdpHost& manager, Engine::ConnectionRequest& request) = 0;
    virtual std::string ToString() const = 0;
};

class BaseRequestControl : public Engine::DataAsset, public IRequestControl {};

/// Lets in those who know one code.
class AuthorizedCodeRequestControl : public BaseRequestControl {
public:
    static void Describe(Engine::TypeBuilder<AuthorizedCodeRequestControl>& type);

    explicit AuthorizedCodeRequestControl(std::string code = {}) : _code(std::move(code)) {}

    bool Accept(Engine::UdpHost& manager, Engine::ConnectionRequest& request) override;
    std::string ToString() const override;

private:
    std::string _code;
};

/// Lets in anybody while there is room.
class ClientNumberRequestControl : public BaseRequestControl {
public:
    static void Describe(Engine::TypeBuilder<ClientNumberRequestControl>& type);

    explicit ClientNumberRequestControl(int maxUserCount = 0) : _maxUserCount(maxUserCount) {}

    bool Accept(Engine::UdpHost& manager, Engine::ConnectionRequest& request) override;
    std::string ToString() const override;

private:
    int _maxUserCount;
};

}  // namespace Quorvel::LiteNetNetworking
