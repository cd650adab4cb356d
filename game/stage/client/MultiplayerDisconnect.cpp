/*
 * Turns the loss of the server into one orderly exit. Socket errors, peer disconnections and a
 * stalled stage lead to the same teardown, and handlingDisconnect lets only the first of them
 * through until the flag is cleared. The 2024 edition finishes in a routine that shows its pop-up
 * only when nobody listens to the disconnection event; the other edition picks a text, opens the
 * pop-up and then raises the event. Closing the pop-up leads to BackToMainMenu, which clears the
 * flag, as does a new connection.
 */
#include <fmt/format.h>

#include "engine/core/log/Log.h"
#include "engine/core/reflection/Enum.h"
#include "game/popups/ServerDisconnectionPopup.h"
#include "game/popups/zr2024/ServerDisconnectionPopup.h"
#include "game/screens/stack/GameManager.h"
#include "game/screens/stack/zr2024/GameManager.h"
#include "game/stage/client/Multiplayer.h"

namespace Quorvel {
namespace {

// The socket errors that pass without ending the connection.
bool IsIgnored(int code) {
    // These codes are still logged by LiteNetClient_OnError; they just do not start a
    // disconnection.
    switch (static_cast<Engine::SocketError>(code)) {
        case Engine::SocketError::Success:
        case Engine::SocketError::Interrupted:
        case Engine::SocketError::InProgress:
        case Engine::SocketError::AlreadyInProgress:
        case Engine::SocketError::NotSocket:
        case Engine::SocketError::MessageSize:
        // On a UDP socket a reset reports that an earlier datagram was refused, not that a
        // connection ended. A peer that is really lost arrives through
        // LiteNetClient_OnDisconnectedPeer.
        case Engine::SocketError::ConnectionReset:
        case Engine::SocketError::IsConnected:
        case Engine::SocketError::TimedOut:
        case Engine::SocketError::ProcessLimit:
            return true;
        // A code that is not listed ends the connection, including one the enum has no name for.
        default:
            return false;
    }
}

/// The reason byte that a closing server may send, when there is one.
std::optional<MultiplayerShared::DisconnectReason> ServerReason(Engine::DisconnectInfo& info) {
    // Only a close by the remote side can carry the byte, and it may come without one.
    if (info.Reason != Engine::DisconnectCause::RemoteConnectionClose || info.AdditionalData.AtEnd()) {
        return std::nullopt;
    }
    // Reading consumes the byte, so ask only once for each info: a second call would take the next
    // byte or find none.
    return static_cast<MultiplayerShared::DisconnectReason>(info.AdditionalData.ReadByte());
}

}  // namespace

void Multiplayer::LiteNetClient_OnError(const std::optional<Engine::EndPoint>& endPoint, int code) {
    Engine::Log::Error(fmt::format("[Multiplayer].OnError from {} : {}", endPoint ? endPoint->ToString() : "null",
                                   Engine::ToString(static_cast<Engine::SocketError>(code))),
                       this);
    if (IsIgnored(code)) {
        return;
    }
    // A socket error brings only a code, so an info is made up to share HandleDisconnect with real
    // disconnections. Its cause is not a remote close, so no server reason is looked for.
    Engine::DisconnectInfo info;
    info.Reason = Engine::DisconnectCause::ConnectionFailed;
    info.SocketErrorCode = static_cast<Engine::SocketError>(code);
    HandleDisconnect(info);
}

void Multiplayer::LiteNetClient_OnDisconnectedPeer(const Engine::UdpPeerPtr& peer, Engine::DisconnectInfo& info) {
    Engine::Log::Info(fmt::format("[Multiplayer].OnDisconnectedPeer {} {} EndPoint {}", Engine::ToString(info.Reason),
                                  peer ? peer->Id() : -1, peer ? peer->RemoteEndPoint().ToString() : "null"),
                      this);
    HandleDisconnect(info);
}

// Entry for a loss that no channel reported, such as TimeOutState finding the stage stuck. The
// 2024 branch records Timeout as the cause; the other passes an info with its default values.
void Multiplayer::DisconnectWithError() {
    if (Is2024()) {
        if (handlingDisconnect) {
            return;
        }
        handlingDisconnect = true;
        DisconnectFromServer();
        Engine::DisconnectInfo info;
        info.Reason = Engine::DisconnectCause::Timeout;
        StartRoutine(Disconnection2024(std::move(info)));
        OnDisconnectedMultiplayer(GetEdition()).Raise();
        return;
    }
    Engine::DisconnectInfo info;
    HandleDisconnect(info);
}

void Multiplayer::HandleDisconnect(Engine::DisconnectInfo& info) {
    Engine::Log::Info(fmt::format("[Multiplayer].HandleDisconnect {}", Engine::ToString(info.Reason)), this);
    // Several channels can report the same loss. The first call does the work; a later one ends
    // here after its log line, so no second pop-up opens.
    if (handlingDisconnect) {
        return;
    }
    // The flag is not set yet at this point. Nothing re-enters all the same, because each client
    // loses its callbacks before it is stopped.
    DisconnectFromServer();
    handlingDisconnect = true;
    if (Is2024()) {
        // The routine can outlive this call, while `info` belongs to the caller. The copy
        // therefore owns its bytes, and takes only the unread ones, so the reason byte is still
        // there for ServerReason.
        Engine::DisconnectInfo copy;
        copy.Reason = info.Reason;
        copy.SocketErrorCode = info.SocketErrorCode;
        copy.AdditionalData.SetSource(
            std::vector<std::uint8_t>(info.AdditionalData.Remaining().begin(), info.AdditionalData.Remaining().end()));
        StartRoutine(Disconnection2024(std::move(copy)));
        OnDisconnectedMultiplayer(GetEdition()).Raise();
        return;
    }
    std::string text = ErrorDisconnected.Localized();
    // The general text stays unless the server names UnknownError or InvalidSessionTicket. A close
    // without a reason byte, for example, shows ErrorDisconnected.
    if (const auto reason = ServerReason(info)) {
        Engine::Log::Info("[Multiplayer].HandleDisconnect server reason " + Engine::EnumName(*reason), this);
        if (*reason == MultiplayerShared::DisconnectReason::UnknownError ||
            *reason == MultiplayerShared::DisconnectReason::InvalidSessionTicket) {
            text = ErrorUnknown.Localized();
        }
    }
    OpenDisconnectionPopup(text, true);
    OnDisconnectedMultiplayer(GetEdition()).Raise();
}

// Takes the info by value, so that the coroutine owns it while it runs.
Engine::Routine Multiplayer::Disconnection2024(Engine::DisconnectInfo info) {
    // The 2024 edition only reports the server's reason; its one text serves every case.
    if (const auto reason = ServerReason(info)) {
        Engine::Log::Info("[Multiplayer].HandleDisconnect server reason " + Engine::EnumName(*reason), this);
    }
    // A subscriber to the event takes over telling the player. BackToMainMenu is then not hooked
    // up, and handlingDisconnect stays set until the next connection clears it.
    if (OnDisconnectedMultiplayer(GetEdition()).IsEmpty()) {
        OpenDisconnectionPopup(errorServer.Localized(), false);
    }
    // This await is also what makes the function a coroutine.
    co_await Engine::NextFrame();
}

// Each edition has its own pop-up class. Only setting the text needs that class; subscribing and
// opening go through the common base.
void Multiplayer::OpenDisconnectionPopup(const std::string& text, bool async) {
    Engine::Ref<LayerPopUp> popup;
    if (Is2024()) {
        const Engine::Ref<ZR2024::ServerDisconnectionPopup> notice = ZR2024::ServerDisconnectionPopup::Instance();
        if (notice) {
            notice->SetDescriptionText(text);
        }
        popup = notice;
    } else {
        const Engine::Ref<ServerDisconnectionPopup> notice = ServerDisconnectionPopup::Instance();
        if (notice) {
            notice->SetDescriptionText(text);
        }
        popup = notice;
    }
    if (!popup) {
        Engine::Log::Error("[Multiplayer] There is no server disconnection pop-up", this);
        return;
    }
    // Subscribed before opening, so that no closing is missed.
    popup->OnPopUpClosed.Subscribe(this, &Multiplayer::BackToMainMenu);
    popup->Open(true, true, async);
}

// Runs when the pop-up closes, whatever its argument says. The pop-up is a shared instance, so the
// subscription is removed here; otherwise the next disconnection would add a second one and this
// would run twice.
void Multiplayer::BackToMainMenu(bool) {
    if (Is2024()) {
        if (const Engine::Ref<ZR2024::ServerDisconnectionPopup> popup = ZR2024::ServerDisconnectionPopup::Instance()) {
            popup->OnPopUpClosed.UnsubscribeAll(this);
        }
        if (const Engine::Ref<ZR2024::GameManager> manager = ZR2024::GameManager::Instance()) {
            manager->GoTo("MainMenu", "OutMainMenu", false);
        }
    } else {
        if (const Engine::Ref<ServerDisconnectionPopup> popup = ServerDisconnectionPopup::Instance()) {
            popup->OnPopUpClosed.UnsubscribeAll(this);
        }
        if (const Engine::Ref<GameManager> manager = GameManager::Instance()) {
            manager->GoTo("MainMenu", false);
        }
    }
    // Cleared even when there is no manager to navigate with, so that the next loss is handled
    // again.
    handlingDisconnect = false;
}

// Can be called repeatedly, since the handle is emptied after stopping. TimeOutState empties it by
// itself before disconnecting, so this never stops the routine that is calling it.
void Multiplayer::StopTimeout() {
    if (m_TimeoutRoutine) {
        m_TimeoutRoutine.Stop();
        m_TimeoutRoutine = {};
    }
}

}  // namespace Quorvel
