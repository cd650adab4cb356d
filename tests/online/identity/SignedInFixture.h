#pragma once

#include <algorithm>
#include <optional>
#include <string>

#include "engine/core/object/Edition.h"
#include "engine/core/object/Routine.h"
#include "online/identity/AvatarPreviewSource.h"
#include "online/identity/PlayfabIdentityRetriever.h"
#include "tests/online/facade/FacadeFixture.h"
#include "tests/support/standins/StandIns.h"

namespace Quorvel {

/// A retriever against the stand-ins' backend, signed in as the console's linked phone.
class SignedInFixture : public Testing::FacadeFixture {
protected:
    static constexpr const char* c_PhoneDevice = "phone-1d3e";

    explicit SignedInFixture(Engine::Edition edition) : m_Edition(edition) {}

    void SetUp() override {
        const Engine::EditionScope scope(m_Edition);
        PlayfabInstance& facade = MakeFacade(m_Edition);
        // Optional, so that no answer yet can be told from any status that the callback may bring.
        std::optional<unsigned> status;
        facade.RetrieveServerConfig([&](unsigned answer) { status = answer; });
        ASSERT_TRUE(WaitUntilReal([&] { return status.has_value(); }));
        // The device has to be linked at the backend before the login below uses it.
        standIns.Command(std::string("backend link ") + c_PhoneDevice);
        Engine::Routines::Start(nullptr, facade.LoginPlayfabWithMobile(c_PhoneDevice, KeepLogins(), KeepErrors()));
        // Ends on either outcome, so a refused login does not sit out the time limit; the next
        // check tells which it was.
        ASSERT_TRUE(WaitUntilReal([&] { return logins.size() + errors.size() == 1; }));
        ASSERT_TRUE(facade.PlayfabLoggedIn());
    }

    void TearDown() override {
        PlayfabIdentityRetriever::ClearCache();
        AvatarPreviewSource::Set(nullptr);
    }

    Engine::Edition m_Edition;

    std::size_t IdentityRequests() const {
        const auto calls = standIns.Received("backend.call");
        return static_cast<std::size_t>(std::ranges::count_if(calls, [](const auto& call) {
            // Other user data may be read through the same operation, so the body must also name
            // saveidentity.
            return call.at("operation") == "GetUserData" && call.at("body").find("saveidentity") != std::string::npos;
        }));
    }

    /// True once the backend's answer about the player has come and been handed on: the facade keeps it after its
    /// handler ran.
    bool Answered(const std::string& playerId) const {
        const PlayfabInstance* facade = PlayfabInstance::Instance(m_Edition);
        return facade != nullptr && facade->PlayersIdentities().contains(playerId);
    }

    Testing::StandIns standIns;
};

}  // namespace Quorvel
