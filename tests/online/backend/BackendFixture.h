#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "online/backend/PlayfabWrapper.h"
#include "tests/support/engine/EngineFixture.h"
#include "tests/support/standins/StandIns.h"

namespace Testing {

/// The call layer against the stand-in backend, with the 2025 title chosen.
class BackendFixture : public EngineFixture {
public:
    using Wrapper = Quorvel::PlayfabOnline::PlayfabWrapper;
    using Error = Quorvel::Backend::PlayFabError;

    BackendFixture();

    /// A frame that lets no time pass, while the network does its part.
    static void Pump();
    static bool RunUntil(const std::function<bool()>& condition) { return Eventually(condition, &Pump); }

    /// Links the phone's device on the console and signs in with it.
    void SignIn();

    /// Records the one answer or error of a call; fails the test on a second one.
    template <class Result>
    struct Outcome {
        Wrapper::ResultHandler<Result> Handler() {
            return [this](std::shared_ptr<Result> result) {
                EXPECT_FALSE(Done()) << "a second answer";
                answered = true;
                value = std::move(result);
            };
        }
        Wrapper::ErrorHandler Errors() {
            return [this](const Error& failure) {
                EXPECT_FALSE(Done()) << "a second answer";
                error = failure;
            };
        }
        bool Done() const { return answered || error.has_value(); }

        bool answered = false;
        std::shared_ptr<Result> value;
        std::optional<Error> error;
    };

    template <class Result>
    void AwaitAnswer(const Outcome<Result>& outcome) {
        ASSERT_TRUE(RunUntil([&outcome] { return outcome.Done(); }));
    }

    StandIns standIns;
    const std::string deviceId = "a1b2c3d4e5f60718";
};

}  // namespace Testing
