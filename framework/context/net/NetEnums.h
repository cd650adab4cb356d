/*
 * Gives fixed numbers to the states, messages, reasons, regions and modes of a networked game.
 * Where an enum has a Count, it equals the number of real members before it, so it serves as a
 * loop bound or array size. Keep the explicit numbers when adding members: a number that is stored
 * or sent keeps its meaning only while they stay.
 */
#pragma once

namespace ZADidaz::Net {

// The vocabulary a network layer reports with. The context system itself uses none of these.

enum class ENetState {
    // Below zero, so a loop from 0 up to Count passes over it.
    None = -1,
    MainMenu = 0,
    JoinMenu = 1,
    HostMenu = 2,
    WaitServer = 3,
    WaitClient = 4,
    Processing = 5,
    Playing = 6,
    Count = 7,
};

enum class EConnectionMessage {
    ConnectionAccepted = 0,
    ExistingPlayer = 1,
    JoinPlayer = 2,
    ForceDisconnection = 3,
    RequestSendAllPlayers = 4,
    ReceiveNetDataFrom = 5,
    ReceiveNetData = 6,
};

enum class EDisconnectionReason {
    ConnectionFailed_JoinServerFailed = 0,
    ConnectionFailed_GameStarted = 1,
    ConnectionFailed_GameFinished = 2,
    ConnectionFailed_SyncError = 3,
    ConnectionFailed_Checksum = 4,
    ConnectionFailed_INetworkable = 5,
    ConnectionFailed_UnknownPlayer = 6,
    ConnectionFailed_NullGuid = 7,
    ConnectionFailed = 8,
    TimeOut = 9,
    BadVersion = 10,
    Kicked = 11,
    Banned = 12,
    NoUserName = 13,
    NoGameName = 14,
    NewVersionAvailable = 15,
    Full = 16,
    ClosedGame = 17,
    CreateServerFailed = 18,
    LobbyOwnerLeft = 19,
    LobbyMemberLeft = 20,
    AllLobbyMembersLeft = 21,
    MaxCcuReached = 22,
    NoGameFound = 23,
    Count = 24,
    // Placed after Count, unlike ENetState's None at -1. A zero-initialised reason is therefore
    // ConnectionFailed_JoinServerFailed, not None.
    None = 25,
};

enum class EChatEvent {
    ReceiveMessage = 0,
    SendMessage = 1,
    ChangeChannel = 2,
    Count = 3,
};

enum class ERegion {
    Worldwide = 0,
    Europe = 1,
    America = 2,
    Africa = 3,
    Asia = 4,
    Oceania = 5,
    Australia = 6,
    Canada = 7,
    Chinese = 8,
    India = 9,
    Japan = 10,
    Russia = 11,
    RussiaEast = 12,
    SouthAmerica = 13,
    SouthKorea = 14,
    USAEast = 15,
    USAWest = 16,
    Count = 17,
};

enum class EPlayType {
    FastPlay = 0,
    AdvancedPlay = 1,
};

/// The receivers of a batch. There are no values 3 and 4.
enum class ERPCMode {
    // Zero-initialising a mode gives Server, while NetData starts from All. Because of the gap,
    // comparing a received number with the largest member does not prove it valid: 4 is below 6
    // but names nothing.
    Server = 0,
    Others = 1,
    All = 2,
    OthersBuffered = 5,
    AllBuffered = 6,
};

}  // namespace ZADidaz::Net
