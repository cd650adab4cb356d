#include "tests/online/backend/BackendFixture.h"

#include "engine/scene/FrameLoop.h"
#include "online/backend/BackendSession.h"

namespace Testing {

BackendFixture::BackendFixture() {
    Quorvel::Backend::BackendSession::SetTitleId("ZR25A");
}

void BackendFixture::Pump() {
    Engine::FrameLoop::Step(0.0);
}

void BackendFixture::SignIn() {
    standIns.Command("backend link " + deviceId + " TestPhone");
    Outcome<Quorvel::Backend::LoginResult> login;
    Wrapper::LoginWithMobileDeviceID(false, std::nullopt, deviceId, login.Handler(), login.Errors());
    AwaitAnswer(login);
    ASSERT_TRUE(login.value) << (login.error ? login.error->GenerateErrorReport() : "");
    ASSERT_TRUE(Wrapper::IsClientLoggedIn());
}

}  // namespace Testing
