#pragma once

#include <string>

#include "engine/core/text/Bytes.h"

namespace QBGame {

/// The console game client uses three of these: NotInitialized before its first connection, Connected from the moment
/// that it asks for one, and Initialized once that has ended.
enum class ConnectionState {
    NotInitialized,
    Initialized,
    Discovering,
    Disconnecting,
    Connecting,
    Reconnecting,
    Connected
};

enum class TitleState { NotLaunch, Constrained, Focused };

class IConsole {
public:
    virtual ~IConsole() = default;

    virtual std::string HardwareId() const = 0;
    virtual std::string Id() const = 0;
    virtual std::string Name() const = 0;
    virtual std::string Host() const = 0;
    /// The rate in Hz at which the console expects sound.
    virtual int SystemRate() const = 0;
};

class ITitleDescription {
public:
    virtual ~ITitleDescription() = default;

    virtual std::string DisplayName() const = 0;
    virtual int TitleId() const = 0;
    virtual std::string GameId() const = 0;
};

/// A game on the console, and whether it is running.
class TitleStateDescription : public ITitleDescription {
public:
    TitleStateDescription(std::string displayName, int titleId, std::string gameId, QBGame::TitleState titleState);

    std::string DisplayName() const override { return m_DisplayName; }
    int TitleId() const override { return m_TitleId; }
    std::string GameId() const override { return m_GameId; }
    std::string ToString() const;

    QBGame::TitleState TitleState;

private:
    std::string m_DisplayName;
    int m_TitleId;
    std::string m_GameId;
};

/// What an encrypted link would need.
struct SecureConnectionData {
    std::string code;
    Engine::Bytes encryptionKey;
    Engine::Bytes authenticationKey;
};

}  // namespace QBGame
