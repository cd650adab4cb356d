#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "framework/data/Value.h"

namespace ZADidaz::Net {

class PlayerData;

/// A participant of a networked game, as a network layer sees it: it enters, leaves, fails, and receives packed
/// batches under a reference. Main thread only.
class INetworkable {
public:
    virtual ~INetworkable() = default;

    virtual void OnEnter() = 0;
    virtual void OnLeave() = 0;
    virtual void OnError(const std::string& error) = 0;
    virtual void SetLocalServer(bool local, bool server) = 0;
    /// `from` may be null when the sender is unknown.
    virtual void ReceiveData(const std::string& reference, const ByteArray& buffer, INetworkable* from) = 0;
    virtual bool IsLocalPlayer() const = 0;
    virtual bool IsServer() const = 0;
    virtual std::shared_ptr<PlayerData> PlayerDatas() const = 0;
    virtual void SetPlayerDatas(std::shared_ptr<PlayerData> playerDatas) = 0;
};

}  // namespace ZADidaz::Net
