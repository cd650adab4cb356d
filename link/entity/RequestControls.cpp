/*
 * Holds two checks that an entity runs on a connection request before accepting it: one compares
 * the code sent with the request, the other the number of connected peers with a limit.
 */
#include "link/entity/RequestControls.h"

#include <fmt/format.h>

#include "engine/core/log/Log.h"
#include "link/entity/MaskedSecret.h"

namespace Quorvel::LiteNetNetworking {
namespace {

const Engine::Registered<AuthorizedCodeRequestControl> c_AuthorizedCodeRequestControlType;
const Engine::Registered<ClientNumberRequestControl> c_ClientNumberRequestControlType;

}  // namespace

void AuthorizedCodeRequestControl::Describe(Engine::TypeBuilder<AuthorizedCodeRequestControl>& type) {
    type.Field("_code", &AuthorizedCodeRequestControl::_code);
}

bool AuthorizedCodeRequestControl::Accept(Engine::UdpHost&, Engine::ConnectionRequest& request) {
    try {
        // Only peeks at the text, since the entity reads the same code again afterwards.
        return request.Data().PeekText() == _code;
    } catch (const std::exception& exception) {
        Engine::Log::Exception(exception);
        // A code that cannot be read is a refusal, and the entity's remaining controls are not
        // asked.
        return false;
    }
}

std::string AuthorizedCodeRequestControl::ToString() const {
    return fmt::format("[AuthorizedCodeRequestControl] authorize {} connection code.", c_MaskedSecret);
}

void ClientNumberRequestControl::Describe(Engine::TypeBuilder<ClientNumberRequestControl>& type) {
    type.Field("_maxUserCount", &ClientNumberRequestControl::_maxUserCount);
}

bool ClientNumberRequestControl::Accept(Engine::UdpHost& manager, Engine::ConnectionRequest&) {
    // With a maximum of 2, one connected peer leaves room and two do not; a maximum of 0 refuses
    // everybody.
    return manager.ConnectedPeerCount() < _maxUserCount;
}

std::string ClientNumberRequestControl::ToString() const {
    return fmt::format("[ClientNumberRequestControl] maximum {} client(s).", _maxUserCount);
}

}  // namespace Quorvel::LiteNetNetworking
