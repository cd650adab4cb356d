/*
 * Arms a failure on the test servers with a text command, then checks that the next call of the
 * named method reports it and that the call after that succeeds. One signed-in client supplies the
 * components, and a table pairs each method name with a function that runs it, so a single loop
 * covers them all.
 */
#include "sdk/auth/AuthorizationComponent.h"
#include "sdk/services/account/AccountComponent.h"
#include "sdk/services/banner/BannerComponent.h"
#include "sdk/services/containertransfer/ContainerTransferComponent.h"
#include "sdk/services/crosssave/CrossSaveComponent.h"
#include "sdk/services/mods/ModComponent.h"
#include "tests/support/sdk/SdkFixture.h"

namespace {

class FailOnCommand : public Testing::SdkFixture {};

// "sdk fail CALL" holds for the calls of every service, and for the next call only.
TEST_F(FailOnCommand, FailsTheNextCallOfAnyService) {
    const auto client = MakeClient();
    const auto auth = client->Call<Kavrin::AuthorizationComponent>();
    Await(auth->GetEnvironmentInfo());
    Await(auth->SignInZelmo("ann"));
    const auto banners = client->Call<Kavrin::BannerComponent>();
    const auto account = client->Call<Kavrin::AccountComponent>();
    const auto saves = client->Call<Kavrin::CrossSaveComponent>();
    const auto containers = client->Call<Kavrin::ContainerTransferComponent>();
    const auto mods = client->Call<Kavrin::ModComponent>();

    struct Case {
        std::string call;
        std::function<std::exception_ptr(bool fails)> run;
    };
    // Both branches must share one return type: the failing one hands back the error of the
    // awaited task, the other awaits success and returns a null pointer.
    const auto outcome = [this](const auto& task, bool fails) {
        if (fails) {
            return AwaitError(task);
        }
        Await(task);
        return std::exception_ptr();
    };
    // The lambdas hold the components and the helper by reference, so the table must not outlive
    // this scope.
    const std::vector<Case> cases = {
        {"GetBanners", [&](bool fails) { return outcome(banners->GetBanners(), fails); }},
        {"GetRegistrationQRCode", [&](bool fails) { return outcome(account->GetRegistrationQRCode(), fails); }},
        {"GetTransferInfo", [&](bool fails) { return outcome(saves->GetTransferInfo(), fails); }},
        {"UploadChunks", [&](bool fails) { return outcome(containers->UploadChunks("upload-1", {}), fails); }},
        {"GetModsStat", [&](bool fails) { return outcome(mods->GetModsStat(), fails); }},
        {"GetStandaloneSignInCode", [&](bool fails) { return outcome(auth->GetStandaloneSignInCode(), fails); }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.call);
        Servers().Command("sdk fail " + test.call + " 14 \"Down for a moment\"");
        const std::exception_ptr error = test.run(true);
        ASSERT_TRUE(error);
        EXPECT_EQ(CodeOf(error), 14);
        EXPECT_EQ(MessageOf(error), "Down for a moment");
        // Running the same call again without a new command shows that the failure was used up,
        // and leaves nothing armed for the next row.
        test.run(false);
    }
}

}  // namespace
