/*
 * Turns one matchmaking request into either a connection attempt or an error for the caller.
 * StartMatchmaking stores the caller's handlers and sends the request; the answer comes back
 * through OnSuccess or OnFailure, which use those stored handlers. OnSuccess checks the answer
 * step by step, tells the caller of success, then passes the server to the connector. The cancel
 * flag is read only when an answer arrives, so cancelling changes what is reported, not what is
 * sent.
 */
#include "game/stage/matchmaking/StageMatchmaking.h"

#include <exception>

#include <fmt/format.h>

#include "app/globals/Skus.h"
#include "engine/core/log/Log.h"
#include "engine/core/object/Ref.h"
#include "engine/core/reflection/Enum.h"
#include "online/backend/BackendSession.h"
#include "online/backend/PlayfabWrapper.h"

namespace Quorvel {
namespace {

constexpr auto c_Cancelled = static_cast<Backend::PlayFabErrorCode>(16000);

/// The 2024 facade hands its SKU over as a number; the function takes the SKU's name.
std::string ServerType2024(const std::string& skuParameter) {
    try {
        const int value = std::stoi(skuParameter);
        const std::string name = Engine::EnumName(static_cast<::ZR2024::QBGame::Skus>(value));
        return name.empty() ? skuParameter : name;
    } catch (const std::exception&) {
        return skuParameter;
    }
}

}  // namespace

void StageMatchmaking::StartMatchmaking(const std::string& skuParameter, const std::optional<std::string>& countryCode,
                                        const LoginResultPtr& login, ErrorHandler onFailure,
                                        std::function<void()> onSuccess) {
    // Clears an earlier cancel, which would otherwise turn this request's answer into a
    // cancellation.
    cancelled = false;
    m_PlayfabId = login ? login->PlayFabId : std::string();
    Failure = std::move(onFailure);
    SuccessRequestMultiplayer = std::move(onSuccess);
    const std::string serverType = m_Edition == Engine::Edition::ZR2024 ? ServerType2024(skuParameter) : skuParameter;
    // The callbacks hold the lifetime, not this object, so they must check `alive` before touching
    // `this`: the answer may come after the object is gone.
    const std::shared_ptr<Engine::Lifetime> lifetime = GetLifetime();
    PlayfabOnline::PlayfabWrapper::RequestMultiplayer(
        serverType, countryCode.value_or(""),
        [this, lifetime](std::shared_ptr<PlayfabOnline::RequestMultiplayerResponse> answer) {
            if (lifetime->alive) {
                OnSuccess(answer);
            }
        },
        [this, lifetime](const Backend::PlayFabError& error) {
            if (lifetime->alive) {
                OnFailure(error);
            }
        });
}

// Only the code is replaced for 2024; the message is kept, so a cancelled 2024 request that got an
// answer reports c_UnknownError with "Operation cancelled".
void StageMatchmaking::Fail(Backend::PlayFabErrorCode code, const std::string& message) {
    if (m_Edition == Engine::Edition::ZR2024) {
        code = c_UnknownError;
    }
    if (Failure) {
        Failure(MakeFacadeError(code, message));
    }
}

void StageMatchmaking::OnSuccess(const std::shared_ptr<PlayfabOnline::RequestMultiplayerResponse>& answer) {
    // Tested first, so even a usable answer is reported as cancelled and no connection starts. The
    // checks below go from the outside in, each making the next dereference valid.
    if (cancelled) {
        Fail(c_Cancelled, "Operation cancelled");
        return;
    }
    if (!answer) {
        Fail(c_UnknownError, "Null response");
        return;
    }
    if (!answer->Server) {
        Fail(c_UnknownError, "Null server");
        return;
    }
    const Backend::RequestMultiplayerServerResponse& server = *answer->Server;
    // An absent address and an empty one fail alike, which is why the address can be dereferenced
    // without a test further down; the server id works the same way.
    if (server.IPV4Address.value_or("").empty()) {
        Fail(c_UnknownError, "Null or empty Server connexion IPV4Address");
        return;
    }
    if (server.ServerId.value_or("").empty()) {
        Fail(c_UnknownError, "Null server ID");
        return;
    }
    if (!server.Ports || server.Ports->empty()) {
        Fail(c_UnknownError, "Null or empty Server connexion ports");
        return;
    }
    // Runs before the connection is tried, so a caller can hear success and then a failure if
    // connecting throws.
    if (SuccessRequestMultiplayer) {
        SuccessRequestMultiplayer();
    }
    Engine::Log::Info("RequestMultiplayer Success - Connecting to server ... " + *server.IPV4Address +
                      " - ServerId : " + *server.ServerId);
    // The two lists run in parallel: names[i] belongs to ports[i].
    std::vector<int> ports;
    std::vector<std::string> names;
    for (const Backend::Port& port : *server.Ports) {
        ports.push_back(port.Num);
        names.push_back(port.Name);
    }
    try {
        if (!m_Connect) {
            // Thrown so that a missing connector takes the same log and failure path as a
            // connector that throws.
            throw std::runtime_error("no stage client to connect");
        }
        m_Connect(Backend::BackendSession::Shared()->ClientSessionTicket, *server.IPV4Address, ports, names);
    } catch (const std::exception& exception) {
        Engine::Log::Error(std::string("ConnectToServer failed: ") + exception.what());
        Fail(c_UnknownError, fmt::format("ConnectToServer Exception: {}", exception.what()));
    }
}

void StageMatchmaking::OnFailure(const Backend::PlayFabError& error) {
    // A cancelled 2024 request skips this branch, so its backend error is logged and handed on
    // unchanged.
    if (cancelled && m_Edition != Engine::Edition::ZR2024) {
        if (Failure) {
            Failure(MakeFacadeError(c_Cancelled, "Operation cancelled"));
        }
        return;
    }
    Engine::Log::Error("RequestMultiplayer Failure " + error.GenerateErrorReport());
    if (Failure) {
        Failure(error);
    }
}

}  // namespace Quorvel
