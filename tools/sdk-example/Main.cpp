// Uses the online services as a host would: discovers the environment, signs in, keeps the token fresh and disposes.
//
//     sdk-example --settings FILE [--sdk.login=NAME] [--sdk.example_seconds=S]
//
// The stand-ins write FILE ("sdk-example.settings"); it names the dispatcher, the title and its secret.

#include <fmt/format.h>

#include <chrono>
#include <thread>

#include "engine/core/object/ProcessState.h"
#include "engine/core/storage/Settings.h"
#include "sdk/auth/AuthorizationComponent.h"
#include "sdk/core/client/KavrinSdk.h"
#include "sdk/core/helpers/ExceptionText.h"
#include "sdk/core/logs/SdkConsoleLogger.h"

namespace {

const Engine::Setting<std::string> c_Address{"sdk.environment_address", "", "The endpoint dispatcher's address"};
const Engine::Setting<std::string> c_TitleId{"sdk.title_id", "zr-companion", "The title's id"};
const Engine::Setting<std::string> c_TitleSecret{"sdk.title_secret", "", "The title's secret"};
const Engine::Setting<std::string> c_Login{"sdk.login", "example-player", "The login to sign in with"};
// The back end decides when a refresh is due; the stand-ins ask for one 5 s after the sign-in.
const Engine::Setting<int> c_Seconds{"sdk.example_seconds", 30, "How long to wait for a token refresh"};

/// Runs the client's passes and continuations until the task ends, as a frame loop would.
template <class T>
decltype(auto) RunUntilDone(Kavrin::KavrinSdk& client, const Kavrin::Task<T>& task) {
    while (!task.IsDone()) {
        client.Update();
        Kavrin::Scheduler::RunPending();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return task.Result();
}

int Run() {
    auto settings = std::make_shared<Kavrin::KavrinSdkSettings>();
    settings->EnvironmentAddress = c_Address.Get();
    settings->TitleId = c_TitleId.Get();
    settings->SecretKey = c_TitleSecret.Get();
    settings->Version = "1.0.0";
    Kavrin::KavrinSdk client(settings, std::make_shared<Kavrin::SdkConsoleLogger>());
    const auto auth = client.Call<Kavrin::AuthorizationComponent>();

    const auto environment = RunUntilDone(client, auth->GetEnvironmentInfo());
    fmt::print("Environment {} found\n", environment.Environment()->Id());
    RunUntilDone(client, auth->SignInZelmo(c_Login.Get()));
    fmt::print("Signed in as {}\n", auth->UserId().value_or("nobody"));

    const auto token = [&] {
        const auto context = client.States()->CreateLinkedObserver<Kavrin::RequestContextWrapper>()->State();
        return context && context->Context ? context->Context->Token() : std::string();
    };
    const std::string first = token();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(c_Seconds.Get());
    while (token() == first && client.State() == Kavrin::OnlineState::Online &&
           std::chrono::steady_clock::now() < deadline) {
        RunUntilDone(client, client.Update());
        Kavrin::Scheduler::RunPending();
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    const bool refreshed = token() != first && client.State() == Kavrin::OnlineState::Online;
    fmt::print("{}\n", refreshed ? "Token refreshed" : "No token refresh came");

    RunUntilDone(client, client.DisposeAsync());
    return refreshed ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    const auto line = Engine::Settings::ApplyCommandLine(argc, argv, "Signs in to the online services and out again.");
    if (line.exitCode) {
        return *line.exitCode;
    }
    int code = 1;
    try {
        code = Run();
    } catch (...) {
        fmt::print(stderr, "sdk-example: {}\n", Kavrin::ExceptionText::Message(std::current_exception()));
    }
    Engine::ResetProcessState();
    return code;
}
